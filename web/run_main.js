// Emscripten 3.1.6 calls main once and, when main waits for the browser (ASYNCIFY), never
// hears how it ends. The page runs main itself and ends the runtime with its status, so
// that static destructors run and Module.onExit tells the page.
Module['noInitialRun'] = true;
(function() {
  var before = Module['onRuntimeInitialized'];
  Module['onRuntimeInitialized'] = function() {
    if (before) before();
    var end = function(status) {
      try {
        exit(status);
      } catch (e) {
        if (!(e instanceof ExitStatus)) throw e;
      }
    };
    var status = Module['_main'](0, 0);
    if (Asyncify.currData)
      Asyncify.whenDone().then(end);
    else
      end(status);
  };
})();

// The save folder: /save over the browser's storage (IndexedDB) for the page's address, filled
// from it before main runs. Without storage (a private window that refuses it) it is an
// ordinary folder that lasts as long as the page.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  FS.mkdir('/save');
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    return;
  }
  addRunDependency('save-folder');
  FS.syncfs(true, function() { removeRunDependency('save-folder'); });
});
