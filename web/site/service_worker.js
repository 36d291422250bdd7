// Keeps the game for play without the network: on its first visit every file
// of this build goes into a cache named by the build, and from then on each
// is served from there. A new build's worker fills a cache of its own while
// the old one still serves the open page; it takes over only when no page of
// the old build is left open (the app's next start), and then the old cache
// goes, so one page never mixes the files of two builds.
'use strict';

const BUILD = '@BUILD@';
const CACHE = 'videopoker-' + BUILD;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // Past the browser's own cache, which may still hold the last build's.
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('videopoker-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself for any address in the app's scope (the home screen's start
// comes with a query of its own); every other file by its name.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? './' : request, { ignoreSearch: page }))
    .then((cached) => cached || fetch(request)));
});
