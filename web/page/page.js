// Runs one program of the page: ?program=NAME loads NAME.js; without it, the program index.html
// names (data-program), the first game of its build: in the framework's own build the demo.
// A script that ran before this one may have set up Module with settings of its own.
(function() {
  var status = document.getElementById('status');
  var say = function(text) { status.textContent = text; };
  if (typeof WebAssembly !== 'object') {
    say('This page needs a browser with WebAssembly.');
    return;
  }
  var params = new URLSearchParams(location.search);
  var program = params.get('program') || document.body.dataset.program || 'game';
  if (!/^[A-Za-z0-9_.+-]+$/.test(program)) {
    say('No such program.');
    return;
  }
  // Recordings and replays (docs/replays.md): ?record records the session, ?replay=NAME
  // replays NAME from beside the page, ?replay alone one the player picks; &fast replays
  // without waits, ?frames writes the frame log. Every file the program writes is offered
  // for download when it is closed, so the recording and the frame log are once the game ends.
  var environment = {};
  if (params.has('record')) environment.VORNEL_RECORD = '/recording.vrec';
  if (params.has('record') || params.has('frames')) environment.VORNEL_FRAME_LOG = '/frames.txt';
  if (params.has('fast')) environment.VORNEL_REPLAY_FAST = '1';
  var replay = params.get('replay');
  var replayBytes = null;
  // A file of the program that cannot be fetched says so in a sentence, as a missing script
  // does, not in the console only: its data (the loader's error, thrown where nothing catches
  // it, would leave "Loading…" for ever) and its code (the runtime's abort names no file).
  var notLoaded = function(file, why) {
    window.Module.ended = true;
    say('The program ' + program + ' could not be loaded: ' + file + (why ? ' (' + why + ').' : '.'));
  };
  var running = false;
  window.addEventListener('error', function(e) {
    var message = String((e.error && e.error.message) || e.message || '');
    if (running || window.Module.ended || message.indexOf('.data') < 0) return;
    var answer = /^(?:Error: )?(.*) : (\S+)$/.exec(message);  // the server's status, then the address
    if (answer) notLoaded(answer[2].replace(/^.*\//, ''), answer[1] || 'no answer');
    else notLoaded(program + '.data', message.replace(/^(?:Uncaught )?(?:Error: )?/, ''));
  });
  var settings = window.Module || {};
  window.Module = Object.assign(settings, {
    canvas: document.getElementById('screen'),
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    setStatus: function(text) { if (!window.Module.ended) say(text ? 'Loading…' : ''); },
    onExit: function(code) {
      window.Module.ended = true;
      window.Module.exitStatus = code;
      document.getElementById('screen').style.display = 'none';
      say(code === 0 ? 'The program has ended.' : 'The program has ended (status ' + code + ').');
    },
    onAbort: function(what) {
      window.Module.ended = true;
      if (String(what).indexOf('fetching of the wasm failed') < 0) {
        say('The program stopped: ' + what);
        return;
      }
      // The server's answer for the code, asked again for the sentence.
      notLoaded(program + '.wasm');
      fetch(program + '.wasm', {method: 'HEAD', cache: 'no-store'}).then(function(response) {
        if (!response.ok) notLoaded(program + '.wasm', response.status + ' ' + response.statusText);
      }, function() { notLoaded(program + '.wasm', 'no answer'); });
    },
  });
  var before = window.Module.preRun ? [].concat(window.Module.preRun) : [];
  window.Module.preRun = before.concat([function() {
    running = true;
    for (var name in environment) ENV[name] = environment[name];
    if (replayBytes) {
      FS.writeFile('/replay.vrec', replayBytes);
      ENV.VORNEL_REPLAY = '/replay.vrec';
    } else if (replay) {
      ENV.VORNEL_REPLAY = '/' + replay;  // one of the program's own data files, or none (refused)
    }
  }]);
  var start = function() {
    var script = document.createElement('script');
    script.src = program + '.js';
    script.onerror = function() { say('The program ' + program + ' could not be loaded.'); };
    document.body.appendChild(script);
  };
  var startReplaying = function(bytes) {
    replayBytes = new Uint8Array(bytes);
    start();
  };
  if (replay === null) {
    start();
  } else if (replay !== '') {
    if (!/^[A-Za-z0-9_.\/-]+$/.test(replay) || replay.indexOf('..') >= 0 || replay.charAt(0) === '/') {
      say('No such recording.');
      return;
    }
    // A file beside the page; without one there, the program's own data (data/NAME).
    say('Loading the recording…');
    fetch(replay).then(function(response) {
      if (response.status === 404) return null;
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function(bytes) {
      if (bytes) startReplaying(bytes); else start();
    }, function(e) {
      say('The recording ' + replay + ' could not be loaded (' + e.message + ').');
    });
  } else {
    say('Pick a recording to replay: ');
    var picker = document.createElement('input');
    picker.type = 'file';
    picker.id = 'recording';
    picker.accept = '.vrec';
    picker.addEventListener('change', function() {
      if (!picker.files.length) return;
      picker.files[0].arrayBuffer().then(function(bytes) {
        picker.remove();
        startReplaying(bytes);
      });
    });
    status.appendChild(picker);
  }
})();
