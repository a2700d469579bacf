// SPDX-License-Identifier: MIT
// Keeps the site after the first visit, so that the program starts again
// with the network gone. site.py writes the site's files and a name for this
// build's copy of them (which changes with any of them) in place of the
// names between at signs. It stores nothing but those files.
"use strict";

const CACHE = "@CACHE@";
const FILES = @FILES@;

self.addEventListener("install", event => {
    // From the browser's own cache where it has them (the page has just
    // downloaded them), so that the first visit does not download them twice.
    event.waitUntil(caches.open(CACHE).then(cache =>
        cache.addAll(FILES.map(file => new Request(file, { cache: "force-cache" })))));
});

// An older build's copy goes once this build's worker takes over, which is
// when no page of the older build is open any more: a page never gets one
// build's page with another build's program.
self.addEventListener("activate", event => {
    event.waitUntil(caches.keys().then(names => Promise.all(names
        .filter(name => name.startsWith("plexidor-english-") && name !== CACHE)
        .map(name => caches.delete(name)))));
});

// The site's files from the copy, the rest (there is nothing else) from the
// network. The address's ?lang= does not make another page.
self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(CACHE).then(cache =>
        cache.match(request, { ignoreSearch: true }).then(found => found || fetch(request))));
});
