// App services: quit, links, the application identifier and the device language.
//
// Links: only "https://..." and "market://..." links made of printable ASCII without spaces
// are accepted; anything else is refused (false) and not recorded. A "market://X" link opens the
// store's web page https://play.google.com/store/apps/X on the desktop. The opener is started
// without a shell, as `xdg-open URL` with the URL as one argument, detached, its output
// discarded. LastLink() is the last accepted link as the game handed it over.
//
// Process-wide; main thread only.
#pragma once

#include <optional>
#include <string>

namespace mv::platform {

class AppServices {
 public:
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // true when the link was accepted and handed to the opener (or the opener is disabled);
  // false when it was refused or the opener could not be started.
  bool OpenLink(const std::string& url);
  const std::string& LastLink() const { return lastLink_; }
  // Off in headless runs and tests: links are recorded only, nothing is started.
  void SetOpenerEnabled(bool enabled) { openerEnabled_ = enabled; }

  std::string ApplicationId() const;

  // The device language as an English name ("English", "Russian", "German", "Spanish",
  // "Turkish", "Japanese", "French", ...), from LC_ALL, LC_MESSAGES or LANG, the first one set:
  // "ru_RU.UTF-8" -> "Russian". "English" when none is set or the locale is "C"/"POSIX";
  // "Unknown" for a language without a name here. An override set here wins.
  std::string SystemLanguage() const;
  void SetSystemLanguage(std::optional<std::string> language) { language_ = std::move(language); }

  // Back to the process-start state: no quit, no link, no language override. The opener
  // switch is the host's configuration and stays as it is.
  void Reset();

 private:
  bool quitRequested_ = false;
  std::string lastLink_;
  bool openerEnabled_ = true;
  std::optional<std::string> language_;
};

AppServices& App();

// The address the opener is given for an accepted link; nullopt for a refused one.
std::optional<std::string> DesktopLinkFor(const std::string& url);

}  // namespace mv::platform
