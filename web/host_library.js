// The page's side of the browser backend (platform/web/page_calls.h): the canvas, the page's
// input as a queue the backend takes from, waits that hand the thread back to the browser,
// Web Audio, and the files the program writes offered as downloads.
// Linked with --js-library; the waits are ASYNCIFY imports.

mergeInto(LibraryManager.library, {
  $WebHost__deps: ['$FS', '$PATH'],
  $WebHost: {
    started: false,
    canvas: null,
    context: null,
    events: [],
    wake: null,       // ends the current web_wait_input early
    active: true,     // shown and focused, as last reported
    audio: null,
    // What the audio output pulled: frames, the first and last frames not silent, the
    // largest sample of each side and the sum of squares (for a level). Read by the tests.
    audioStats: {frames: 0, first: -1, last: -1, peak: 0, peakLeft: 0, peakRight: 0, squares: 0},
    files: {},        // file name -> the bytes last written under it

    ticks: 0,         // animation frames seen while the program shows frames
    ticking: false,
    shownAt: 0,       // the count when the last frame was shown
    onTick: null,
    channel: null,
    afterYield: [],

    // Runs `then` once the browser has run whatever else waits (input, rendering), as a
    // message's task: sooner than a timer, and never held back as timers set by timers are.
    yieldOnce: function(then) {
      if (!WebHost.channel) {
        WebHost.channel = new MessageChannel();
        WebHost.channel.port1.onmessage = function() { WebHost.afterYield.shift()(); };
      }
      WebHost.afterYield.push(then);
      WebHost.channel.port2.postMessage(0);
    },

    push: function(event) {
      WebHost.events.push(event);
      if (WebHost.wake) WebHost.wake();
    },

    pageActive: function() {
      return document.visibilityState === 'visible' && document.hasFocus();
    },

    noteActivity: function() {
      var active = WebHost.pageActive();
      if (active === WebHost.active) return;
      WebHost.active = active;
      WebHost.events.push({kind: 7, detail: active ? 1 : 0});
      if (WebHost.wake) WebHost.wake();
    },

    // The time the program spends handing the thread to the browser, in Module.webWaitedMs
    // (the benchmark page tells the program's own work from it).
    timedWake: function(wakeUp) {
      var start = performance.now();
      return function() {
        Module['webWaitedMs'] = (Module['webWaitedMs'] || 0) + performance.now() - start;
        wakeUp();
      };
    },

    // Browsers start audio only after the user's first gesture.
    resumeAudio: function() {
      var audio = WebHost.audio;
      if (audio && audio.context.state === 'suspended') audio.context.resume();
    },

    listen: function() {
      var key = function(kind) {
        return function(e) {
          WebHost.resumeAudio();
          // AltGr comes as itself or, from browsers on Windows, as Ctrl with Alt; it types.
          var altGraph = e.getModifierState('AltGraph') || (e.ctrlKey && e.altKey);
          // The browser keeps its reload, full-screen and Ctrl shortcuts; the game gets the rest.
          var browsers = e.code === 'F5' || e.code === 'F11' || (e.ctrlKey && !altGraph) || e.metaKey;
          if (!browsers) e.preventDefault();
          var flags = (e.repeat ? 1 : 0) | (e.altKey ? 2 : 0) | (e.getModifierState('NumLock') ? 4 : 0) |
                      (altGraph ? 8 : 0);
          WebHost.push({kind: kind, text: e.code, flags: flags});
          if (kind === 1 && (!e.ctrlKey || altGraph) && !e.metaKey && Array.from(e.key).length === 1)
            WebHost.push({kind: 3, text: e.key});
        };
      };
      window.addEventListener('keydown', key(1), true);
      window.addEventListener('keyup', key(2), true);
      window.addEventListener('mousemove', function(e) {
        WebHost.push({kind: 4, x: Math.floor(e.clientX), y: Math.floor(e.clientY)});
      }, true);
      var button = function(kind) {
        return function(e) {
          if (e.target && e.target.closest && e.target.closest('#downloads')) return;
          WebHost.resumeAudio();
          WebHost.push({kind: kind, x: Math.floor(e.clientX), y: Math.floor(e.clientY), button: e.button,
                        detail: Math.max(1, e.detail)});
        };
      };
      window.addEventListener('mousedown', button(5), true);
      window.addEventListener('mouseup', button(6), true);
      window.addEventListener('contextmenu', function(e) { e.preventDefault(); }, true);
      window.addEventListener('focus', WebHost.noteActivity);
      window.addEventListener('blur', WebHost.noteActivity);
      document.addEventListener('visibilitychange', WebHost.noteActivity);
      window.addEventListener('resize', function() {
        WebHost.push({kind: 8, x: window.innerWidth, y: window.innerHeight});
      });
    },

    // The save folder (/save, mounted over the browser's storage before main) is written back
    // to the storage whenever a file there is closed, renamed or removed. Writes during a
    // write-back are written by one more once it ends. Module.webSaves counts those that
    // ended; Module.webSaving is true while one runs or is due.
    inSaveFolder: function(path) { return typeof path === 'string' && path.indexOf('/save/') === 0; },
    saving: false,
    saveAgain: false,
    persist: function() {
      Module['webSaving'] = true;
      if (WebHost.saving) {
        WebHost.saveAgain = true;
        return;
      }
      WebHost.saving = true;
      FS.syncfs(false, function() {
        WebHost.saving = false;
        Module['webSaves'] = (Module['webSaves'] || 0) + 1;
        if (WebHost.saveAgain) {
          WebHost.saveAgain = false;
          WebHost.persist();
        } else {
          Module['webSaving'] = false;
        }
      });
    },

    // Every file the program writes outside the save folder is offered for download under its
    // name, its newest bytes taken when the link is followed; a file written under another
    // name and renamed (as a file is replaced whole) is offered under its new name.
    watchFiles: function() {
      var write = FS.write, close = FS.close, rename = FS.rename, unlink = FS.unlink;
      FS.unlink = function(path) {
        var result = unlink.apply(null, arguments);
        if (WebHost.inSaveFolder(path)) WebHost.persist();
        return result;
      };
      FS.rename = function(from, to) {
        var result = rename.apply(null, arguments);
        if (WebHost.inSaveFolder(to)) {
          WebHost.persist();
          return result;
        }
        var old = PATH.basename(from);
        if (WebHost.files[old]) {
          delete WebHost.files[old];
          var link = document.getElementById('download-' + old);
          if (link) link.remove();
          WebHost.offerFile(to);
        }
        return result;
      };
      FS.write = function(stream) {
        stream.webWritten = true;
        return write.apply(null, arguments);
      };
      FS.close = function(stream) {
        var path = stream.path, written = stream.webWritten;
        var result = close.apply(null, arguments);
        if (written && WebHost.inSaveFolder(path))
          WebHost.persist();
        else if (written && path)
          WebHost.offerFile(path);
        return result;
      };
    },

    offerFile: function(path) {
      var bytes;
      try { bytes = FS.readFile(path); } catch (e) { return; }
      var name = PATH.basename(path);
      WebHost.files[name] = bytes;
      var id = 'download-' + name;
      if (document.getElementById(id)) return;
      var list = document.getElementById('downloads');
      if (!list) {
        list = document.createElement('div');
        list.id = 'downloads';
        document.body.appendChild(list);
      }
      var link = document.createElement('a');
      link.id = id;
      link.download = name;
      link.textContent = name;
      link.href = '#';
      link.addEventListener('click', function() {
        if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
        link.href = URL.createObjectURL(new Blob([WebHost.files[name]], {type: 'application/octet-stream'}));
      });
      list.appendChild(link);
    },
  },

  web_video_start__deps: ['$WebHost'],
  web_video_start: function() {
    if (typeof document === 'undefined') return 0;
    var canvas = Module['canvas'] || document.getElementById('screen');
    if (!canvas) return 0;
    var context = canvas.getContext('2d', {alpha: false});
    if (!context) return 0;
    WebHost.canvas = canvas;
    WebHost.context = context;
    if (!WebHost.started) {
      WebHost.started = true;
      WebHost.listen();
      WebHost.watchFiles();
      WebHost.active = WebHost.pageActive();
      if (!WebHost.active) WebHost.events.push({kind: 7, detail: 0});
    }
    return 1;
  },

  web_scale_name: function(name, size) {
    var asked = typeof location === 'undefined' ? null : new URLSearchParams(location.search).get('scale');
    stringToUTF8(asked || '', name, size);
  },

  web_viewport_size: function(width, height) {
    HEAP32[width >> 2] = window.innerWidth;
    HEAP32[height >> 2] = window.innerHeight;
  },

  web_canvas_show__deps: ['$WebHost'],
  web_canvas_show: function(show) {
    WebHost.canvas.style.display = show ? 'block' : 'none';
  },

  web_canvas_title: function(title) {
    document.title = UTF8ToString(title);
  },

  web_canvas_size__deps: ['$WebHost'],
  web_canvas_size: function(width, height) {
    var canvas = WebHost.canvas;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  },

  web_canvas_place__deps: ['$WebHost'],
  web_canvas_place: function(x, y, width, height) {
    var style = WebHost.canvas.style;
    style.position = 'absolute';
    style.left = x + 'px';
    style.top = y + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  web_canvas_put__deps: ['$WebHost'],
  web_canvas_put: function(rgba, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    WebHost.context.putImageData(new ImageData(pixels, width, height), 0, 0);
    // For the tests and the benchmark page: frames shown, and when the first one was.
    if (!Module['webFrames']) Module['webFirstFrameAt'] = performance.now();
    Module['webFrames'] = (Module['webFrames'] || 0) + 1;
  },

  web_full_screen: function(on) {
    var root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen)
      root.requestFullscreen().catch(function() {});  // refused without a gesture: the page stays
    else if (!on && document.fullscreenElement)
      document.exitFullscreen().catch(function() {});
  },

  web_cursor_show__deps: ['$WebHost'],
  web_cursor_show: function(show) {
    var cursor = show ? '' : 'none';
    document.body.style.cursor = cursor;
    if (WebHost.canvas) WebHost.canvas.style.cursor = cursor;
  },

  web_set_icon: function(argb, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    for (var i = 0; i < width * height; i++) {
      var p = HEAPU32[(argb >> 2) + i];
      image.data[4 * i] = (p >>> 16) & 255;
      image.data[4 * i + 1] = (p >>> 8) & 255;
      image.data[4 * i + 2] = p & 255;
      image.data[4 * i + 3] = p >>> 24;
    }
    context.putImageData(image, 0, 0);
    var link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.href = canvas.toDataURL('image/png');
  },

  web_next_event__deps: ['$WebHost'],
  web_next_event: function(event) {
    var e = WebHost.events.shift();
    if (!e) return 0;
    var at = event >> 2;
    HEAP32[at] = e.kind;
    HEAP32[at + 1] = e.x || 0;
    HEAP32[at + 2] = e.y || 0;
    HEAP32[at + 3] = e.button || 0;
    HEAP32[at + 4] = e.detail || 0;
    HEAP32[at + 5] = e.flags || 0;
    stringToUTF8(e.text || '', event + 24, 32);
    return 1;
  },

  // A frame shown waits for the next animation frame, unless one has come since the last frame
  // was shown: that frame is late (other work of the page took part of the animation frame),
  // and waiting for the next one would halve the rate; it only lets the browser run once.
  // The animation frames are counted by a callback of their own, requested anew each time
  // (a hidden page has none, and it waits).
  web_wait_frame__deps: ['$WebHost'],
  web_wait_frame: function() {
    return Asyncify.handleSleep(function(done) {
      var wakeUp = WebHost.timedWake(done);
      // A hidden page gets no animation frames: a program that shows frames all the same
      // shows ten a second (the browser may slow the timer further).
      if (document.hidden) {
        setTimeout(wakeUp, 100);
        return;
      }
      if (!WebHost.ticking) {
        WebHost.ticking = true;
        WebHost.shownAt = WebHost.ticks;
        var tick = function() {
          WebHost.ticks++;
          var next = WebHost.onTick;
          WebHost.onTick = null;
          if (next) next();
          requestAnimationFrame(tick);  // a hidden page's waits until it shows again
        };
        requestAnimationFrame(tick);
      }
      if (WebHost.ticks !== WebHost.shownAt) {
        WebHost.shownAt = WebHost.ticks;
        WebHost.yieldOnce(wakeUp);
        return;
      }
      var finished = false;
      var finish = function() {
        if (finished) return;
        finished = true;
        document.removeEventListener('visibilitychange', finish);
        WebHost.onTick = null;
        WebHost.shownAt = WebHost.ticks;
        wakeUp();
      };
      WebHost.onTick = finish;
      document.addEventListener('visibilitychange', finish);
    });
  },

  web_sleep__deps: ['$WebHost'],
  web_sleep: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      // Set from a message's task, the timer is not one set by a timer: it keeps its time.
      WebHost.yieldOnce(function() { setTimeout(wakeUp, milliseconds); });
    });
  },

  web_wait_input__deps: ['$WebHost'],
  web_wait_input: function(milliseconds) {
    return Asyncify.handleSleep(function(done) {
      var wakeUp = WebHost.timedWake(done);
      if (WebHost.events.length) {
        wakeUp();
        return;
      }
      var timer;
      var finish = function() {
        clearTimeout(timer);
        WebHost.wake = null;
        wakeUp();
      };
      // A hidden page has no frames to show: its program looks at its timers a few times a
      // second, and at once when the page is shown (an event).
      timer = setTimeout(finish, document.hidden ? Math.max(milliseconds, 250) : milliseconds);
      WebHost.wake = finish;
    });
  },

  web_audio_open__deps: ['$WebHost', 'malloc', 'WebAudioPull'],
  web_audio_open: function(rate) {
    var Context = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Context) return 0;
    var context;
    try {
      context = new Context({sampleRate: rate});
    } catch (e) {
      return 0;
    }
    // 2048 frames, 46 ms at 44.1 kHz: the page pulls only while the program waits for its
    // next frame, so the output needs more in hand than one frame's time.
    var frames = 2048;
    var node = context.createScriptProcessor(frames, 0, 2);
    var buffer = _malloc(frames * 8);
    var stats = WebHost.audioStats;
    node.onaudioprocess = function(e) {
      var out = e.outputBuffer, n = Math.min(out.length, frames);
      var left = out.getChannelData(0), right = out.getChannelData(1);
      if (ABORT || !WebHost.audio) {
        left.fill(0);
        right.fill(0);
        return;
      }
      _WebAudioPull(buffer, n);
      var samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + 2 * n);
      for (var i = 0; i < n; i++) {
        var l = samples[2 * i], r = samples[2 * i + 1];
        left[i] = l;
        right[i] = r;
        var loudest = Math.max(Math.abs(l), Math.abs(r));
        if (loudest > 1e-6) {
          if (stats.first < 0) stats.first = stats.frames + i;
          stats.last = stats.frames + i;
        }
        if (loudest > stats.peak) stats.peak = loudest;
        if (Math.abs(l) > stats.peakLeft) stats.peakLeft = Math.abs(l);
        if (Math.abs(r) > stats.peakRight) stats.peakRight = Math.abs(r);
        stats.squares += l * l + r * r;
      }
      stats.frames += n;
    };
    node.connect(context.destination);
    WebHost.audio = {context: context, node: node, buffer: buffer};
    Module['webAudio'] = stats;
    return 1;
  },

  web_audio_close__deps: ['$WebHost', 'free'],
  web_audio_close: function() {
    var audio = WebHost.audio;
    if (!audio) return;
    WebHost.audio = null;
    audio.node.onaudioprocess = null;
    audio.node.disconnect();
    audio.context.close();
    _free(audio.buffer);
  },
});
