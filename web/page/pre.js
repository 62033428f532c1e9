// Runs inside the page's module before main: the store's folder on IndexedDB, the
// writes copied there after each frame that made any, sound started by the first
// touch, and the state for the page's tests.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('overrun-store');
  FS.syncfs(true, function (err) {
    if (err) console.error('overrun: the saved progress could not be read: ' + err);
    removeRunDependency('overrun-store');
  });
});

// One copy to IndexedDB at a time; writes made meanwhile go in one more copy after it.
(function () {
  var busy = false, again = false;
  Module.ovrPersisted = 0;
  Module.ovrPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('overrun: the progress could not be saved: ' + err);
      else Module.ovrPersisted++;
      if (again) { again = false; Module.ovrPersist(); }
    });
  };
})();

Module.ovrStarted = function (loop) {
  Module.ovrLoop = loop;
  if (Module.onGameStarted) Module.onGameStarted();
};

// The runner's state of the running game, as the headless runner writes it.
Module.ovrState = function () {
  var path = '/tmp/overrun-state.json';
  if (!Module.ovrLoop || !Module.ccall('ovr_write_state', 'number', ['number', 'string'], [Module.ovrLoop, path]))
    return null;
  return JSON.parse(FS.readFile(path, { encoding: 'utf8' }));
};

// For the page's tests: an integer stored as the game's writers store it.
Module.ovrStoreInt = function (key, value) {
  Module.ccall('ovr_store_int', null, ['number', 'string', 'number'], [Module.ovrLoop, key, value]);
};

// Browsers keep sound off until the player touches the page.
(function () {
  function resumeAudio() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var c = AL.contexts[id];
      if (c && c.audioCtx && c.audioCtx.state !== 'running') c.audioCtx.resume();
    }
  }
  // For the page's tests: the state of each sound context ('suspended', 'running').
  Module.ovrAudioStates = function () {
    if (typeof AL === 'undefined' || !AL.contexts) return [];
    return Object.keys(AL.contexts).map(function (id) {
      var c = AL.contexts[id];
      return c && c.audioCtx ? c.audioCtx.state : 'none';
    });
  };
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  Module.ovrResumeAudio = resumeAudio;
})();
