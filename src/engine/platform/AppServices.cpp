/*
 * Decides which links may leave the game, starts the opener for them, and turns a locale into an
 * English language name. OpenLink passes a link through DesktopLinkFor, records it, and only then
 * hands the translated address to Spawn, which has one body for the browser and one for the
 * desktop. SystemLanguage prefers the override, then reads the browser or the environment, and
 * feeds what it finds to LanguageFromLocale. One process-wide object behind App holds the quit
 * flag, last link and override.
 */
#include "engine/platform/AppServices.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace mv::platform {
namespace {

constexpr std::string_view kHttpsPrefix = "https://";
constexpr std::string_view kMarketPrefix = "market://";
constexpr std::string_view kStoreWebPrefix = "https://play.google.com/store/apps/";

struct LanguageName {
  std::string_view code;  // ISO 639-1
  std::string_view name;
};

// Compared with a lower-cased code by LanguageFromLocale, so codes here must be lower case; nb and
// no both map to Norwegian.
constexpr std::array kLanguages{
    LanguageName{"en", "English"},    LanguageName{"ru", "Russian"},
    LanguageName{"de", "German"},     LanguageName{"es", "Spanish"},
    LanguageName{"tr", "Turkish"},    LanguageName{"ja", "Japanese"},
    LanguageName{"fr", "French"},     LanguageName{"it", "Italian"},
    LanguageName{"pt", "Portuguese"}, LanguageName{"nl", "Dutch"},
    LanguageName{"pl", "Polish"},     LanguageName{"uk", "Ukrainian"},
    LanguageName{"be", "Belarusian"}, LanguageName{"cs", "Czech"},
    LanguageName{"sv", "Swedish"},    LanguageName{"da", "Danish"},
    LanguageName{"nb", "Norwegian"},  LanguageName{"no", "Norwegian"},
    LanguageName{"fi", "Finnish"},    LanguageName{"el", "Greek"},
    LanguageName{"hu", "Hungarian"},  LanguageName{"ro", "Romanian"},
    LanguageName{"bg", "Bulgarian"},  LanguageName{"zh", "Chinese"},
    LanguageName{"ko", "Korean"},     LanguageName{"ar", "Arabic"},
    LanguageName{"he", "Hebrew"},     LanguageName{"id", "Indonesian"},
    LanguageName{"th", "Thai"},       LanguageName{"vi", "Vietnamese"},
};

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Cuts at the first separator and looks the rest up: "pt_BR.UTF-8" becomes "pt", then
// "Portuguese". "C.UTF-8" becomes "C" and counts as English, tested before the case is lowered.
std::string LanguageFromLocale(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of("_.@-")));
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& l : kLanguages)
    if (l.code == code) return std::string(l.name);
  return "Unknown";
}

#if defined(__EMSCRIPTEN__)
// A page opens the (already checked, https-only) address in a new tab that cannot reach back.
// With "noopener" the browser returns no window, so there is nothing to report.
bool Spawn(const std::string& address) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
  return true;
}
#else
// Starts the opener with the address as its only argument, in a session of its own, with
// default signals and no inherited terminal output. A thread reaps it so it leaves no zombie.
bool Spawn(const std::string& address) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // The file actions run in the child, so the game's own descriptors 0, 1 and 2 stay as they are.
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // A blocked-signal mask and ignored signals survive exec, so both are reset explicitly; each
  // attribute counts only if its flag is set below.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program = "xdg-open";
  std::string arg = address;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The error number is the return value, not errno.
  if (err != 0) {
    Log::Debug("app: cannot start xdg-open: {}", std::strerror(err));
    return false;
  }
  // waitpid blocks until the opener exits, so it gets its own thread, detached to keep the game
  // from waiting.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}
#endif

}  // namespace

std::optional<std::string> DesktopLinkFor(const std::string& url) {
  // Bytes above 0x7f fail whether char is signed or not: negative values fail the first test,
  // large ones the second.
  bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
  if (!printable) return std::nullopt;
  if (StartsWith(url, kHttpsPrefix) && url.size() > kHttpsPrefix.size()) return url;
  if (StartsWith(url, kMarketPrefix) && url.size() > kMarketPrefix.size())
    return std::string(kStoreWebPrefix) + url.substr(kMarketPrefix.size());
  return std::nullopt;
}

bool AppServices::OpenLink(const std::string& url) {
  auto address = DesktopLinkFor(url);
  if (!address) {
    Log::Debug("app: refusing to open \"{}\"", url);
    return false;
  }
  // Recorded before the spawn, so an accepted link stays recorded even when the opener fails to
  // start.
  lastLink_ = url;
  return !openerEnabled_ || Spawn(*address);
}

std::string AppServices::ApplicationId() const { return GetSettings().applicationId; }

std::string AppServices::SystemLanguage() const {
  if (language_) return *language_;
#if defined(__EMSCRIPTEN__)
  // The browser's language ("de-DE"), read the way a locale ("de_DE.UTF-8") is.
  char tag[64] = {};
  EM_ASM({ stringToUTF8((navigator.language || "en").replace("-", "_"), $0, 64); }, tag);
  return LanguageFromLocale(tag);
#else
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // A variable set to an empty string counts as unset and the next one is tried.
    if (value && *value) return LanguageFromLocale(value);
  }
  return "English";
#endif
}

void AppServices::Reset() {
  quitRequested_ = false;
  lastLink_.clear();
  language_.reset();
}

AppServices& App() {
  static AppServices app;
  return app;
}

}  // namespace mv::platform
