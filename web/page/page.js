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
  var program = new URLSearchParams(location.search).get('program') || document.body.dataset.program || 'game';
  if (!/^[A-Za-z0-9_.+-]+$/.test(program)) {
    say('No such program.');
    return;
  }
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
      say('The program stopped: ' + what);
    },
  });
  var script = document.createElement('script');
  script.src = program + '.js';
  script.onerror = function() { say('The program ' + program + ' could not be loaded.'); };
  document.body.appendChild(script);
})();
