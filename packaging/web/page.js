// The game's page: hands the canvas to the game (vorn-quiz.js, loaded from here once Module
// is defined), scales the 640x480 drawing space to the largest size that fits the window,
// starts the sound at the first touch, click or key, offers full screen, shows what the game
// tells the page (running, ended, open in another tab) and keeps the site for playing offline.
'use strict';

// The page's folder, which holds the game's files whatever the address the page was opened by
// ("…/quiz/", "…/quiz/index.html?x").
var pageFolder = new URL('./', document.baseURI).href;

// What the game's script reads when it starts.
var Module = {
  canvas: document.getElementById('screen'),
  print: function (text) {
    console.log(text);
  },
  printErr: function (text) {
    console.warn(text);
  },
  locateFile: function (path) {
    return new URL(path, pageFolder).href;
  },
  onAbort: function (what) {
    vornPage.showFailure('ゲームが とまりました。<br>もういちど よみこんでください。');
    console.error('vorn-quiz stopped:', what);
  },
};

var vornPage = (function () {
  var SCREEN_WIDTH = 640;
  var SCREEN_HEIGHT = 480;
  // The full-screen button's square and its gap to the window's edge (site.css).
  var BUTTON = 40;
  var BUTTON_GAP = 2;
  var canvas = Module.canvas;
  var button = document.getElementById('fullscreen');

  // --- The game's state, as the game reports it.
  function setState(state) {
    document.body.dataset.gameState = state;
    document.getElementById('ended').hidden = state !== 'ended';
    document.getElementById('already-open').hidden = state !== 'already-open';
    document.getElementById('failed').hidden = state !== 'failed';
    if (state === 'ended') document.getElementById('again').focus();
    if (state === 'running') keepSiteOffline();
  }
  window.addEventListener('vorn-quiz-state', function (event) {
    var state = event.detail && event.detail.state;
    if (state === 'running' || state === 'ended' || state === 'already-open') setState(state);
  });
  function showFailure(html) {
    if (html) document.getElementById('failed-text').innerHTML = html;
    setState('failed');
  }
  function startAgain() {
    location.reload();
  }
  document.getElementById('again').addEventListener('click', startAgain);
  document.getElementById('retry').addEventListener('click', startAgain);

  // --- The drawing space: the largest 4:3 rectangle that fits, in whole device pixels (so
  // that every pixel of the game is drawn crisp), centred. The full-screen button needs a
  // margin of its own: where the window leaves none beside or above the picture, the picture
  // gives up that much room on both sides and stays centred.
  function fit(width, height) {
    return Math.min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
  }
  function layOut() {
    var width = document.documentElement.clientWidth || window.innerWidth;
    var height = document.documentElement.clientHeight || window.innerHeight;
    var ratio = window.devicePixelRatio || 1;
    var needed = BUTTON + 2 * BUTTON_GAP;
    var scale = fit(width, height);
    if (!button.hidden) {
      var sideRoom = (width - SCREEN_WIDTH * scale) / 2;
      var topRoom = (height - SCREEN_HEIGHT * scale) / 2;
      if (sideRoom < needed && topRoom < needed) {
        scale = Math.max(fit(width - 2 * needed, height), fit(width, height - 2 * needed));
      }
    }
    // A multiple of 4 device pixels wide, so that the height is whole too.
    var deviceWidth = Math.max(4, Math.floor((SCREEN_WIDTH * scale * ratio) / 4) * 4);
    var cssWidth = deviceWidth / ratio;
    var cssHeight = (deviceWidth * 3) / 4 / ratio;
    var left = Math.round(((width - cssWidth) / 2) * ratio) / ratio;
    var top = Math.round(((height - cssHeight) / 2) * ratio) / ratio;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    canvas.classList.add('placed');
  }
  window.addEventListener('resize', layOut);
  window.addEventListener('orientationchange', layOut);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layOut);

  // --- Sound: browsers start a page's sound only from a user's gesture, and Safari on the
  // iPad only inside the handler of a touch's end, a click or a key; the game's audio context
  // is resumed there, each time it has been suspended.
  function resumeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.resume) {
      context.resume().catch(function () {});
    }
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  });

  // --- Full screen: the whole page (the picture keeps its place and shape on the dark
  // background), from the button or Alt+Enter as on the desktop. Where the browser has no
  // full screen for a page (the iPhone's Safari), there is no button.
  var root = document.documentElement;
  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }
  function fullScreenAvailable() {
    return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  }
  function toggleFullScreen() {
    if (fullScreenElement()) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else if (root.requestFullscreen) {
      root.requestFullscreen().catch(function () {});
    } else if (root.webkitRequestFullscreen) {
      root.webkitRequestFullscreen();
    }
  }
  function fullScreenChanged() {
    // In full screen the button steps aside and the picture takes the whole screen.
    button.hidden = !fullScreenAvailable() || !!fullScreenElement();
    layOut();
  }
  button.addEventListener('click', function () {
    toggleFullScreen();
    canvas.focus({ preventScroll: true });
  });
  document.addEventListener('fullscreenchange', fullScreenChanged);
  document.addEventListener('webkitfullscreenchange', fullScreenChanged);
  // Before the game's own key handling, which would otherwise take the key.
  window.addEventListener(
    'keydown',
    function (event) {
      if (event.key === 'Enter' && event.altKey && !event.repeat) {
        event.preventDefault();
        event.stopImmediatePropagation();
        resumeSound();
        if (fullScreenAvailable()) toggleFullScreen();
      }
    },
    true,
  );

  // --- No zoom, text selection or menus under a finger (Safari ignores the viewport's
  // user-scalable=no and zooms on a pinch).
  ['gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart'].forEach(
    function (type) {
      document.addEventListener(type, function (event) {
        event.preventDefault();
      });
    },
  );

  // --- Offline: the service worker keeps the page's files from the first visit; once the
  // title shows, this asks it to keep every file of the game too, in the background.
  // body's data-offline: "caching", then "ready" (every file kept), "incomplete" (some could
  // not be fetched: they are fetched again on the next visit) or "unavailable".
  var offlineAsked = false;
  function keepSiteOffline() {
    if (offlineAsked || !navigator.serviceWorker || !window.isSecureContext) return;
    offlineAsked = true;
    document.body.dataset.offline = 'caching';
    navigator.serviceWorker.ready.then(function (registration) {
      if (registration.active) registration.active.postMessage({ type: 'keep-game' });
    });
  }
  function registerServiceWorker() {
    if (!navigator.serviceWorker || !window.isSecureContext) {
      document.body.dataset.offline = 'unavailable';
      return;
    }
    navigator.serviceWorker.addEventListener('message', function (event) {
      var data = event.data || {};
      if (data.type === 'kept-game') {
        document.body.dataset.offline = data.missing === 0 ? 'ready' : 'incomplete';
      }
    });
    navigator.serviceWorker.register('service-worker.js', { scope: './' }).catch(function (error) {
      document.body.dataset.offline = 'unavailable';
      console.warn('no offline copy:', error);
    });
  }

  // --- The game itself.
  function loadGame() {
    if (typeof WebAssembly !== 'object') {
      showFailure('この ブラウザでは あそべません。<br>あたらしい ブラウザで ひらいてください。');
      return;
    }
    var script = document.createElement('script');
    script.src = new URL('vorn-quiz.js', pageFolder).href;
    script.onerror = function () {
      showFailure();
    };
    document.body.appendChild(script);
  }

  fullScreenChanged();
  registerServiceWorker();
  loadGame();

  return { showFailure: showFailure, layOut: layOut };
})();
