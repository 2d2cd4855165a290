// Runs inside the game's module before main(): the browser's storage under the data folder,
// kept in step with it, and sound that starts with the player's first touch.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (typeof indexedDB === 'undefined') return;  // node, in the build's own checks
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('mv-save');
  FS.syncfs(true, function (err) {
    if (err) console.error('save: the browser storage cannot be read: ' + err);
    removeRunDependency('mv-save');
  });
  // The game writes save.txt and options.ini through a temporary file and a rename; the copy in
  // IndexedDB follows within a second, and at once when the page is hidden or closed.
  var busy = false, again = false;
  function flush() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('save: the browser storage cannot be written: ' + err);
      if (again) { again = false; flush(); }
    });
  }
  Module.mvFlushSave = flush;
  setInterval(flush, 1000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') flush();
  });
  window.addEventListener('pagehide', flush);
});

// Browsers keep audio silent until a gesture: wake every OpenAL context on the first ones.
(function () {
  if (typeof window === 'undefined') return;
  function resume() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state !== 'running') c.audioCtx.resume();
    }
  }
  // What the first context is doing ("running" once sound plays), for the browser test.
  Module.mvAudioState = function () {
    if (typeof AL === 'undefined' || !AL.contexts) return 'none';
    for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) return AL.contexts[id].audioCtx.state;
    return 'none';
  };
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resume, {capture: true});
  });
})();
