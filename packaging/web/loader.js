// SPDX-License-Identifier: MIT
// Starts the program on the page: chooses the learner's language, shows how
// far the download has come, hands the language to the program and says in
// the learner's language when the browser cannot run it, when the download
// failed and when the program has ended. Comes after texts.js (PAGE_TEXTS,
// the English) and the catalogues site.py writes (PAGE_CATALOGUES, SITE).
"use strict";

(function () {
    // A language tag as the browser or the address gives it (de-AT, pt_BR,
    // zh-Hans-CN) in the form LANGUAGE takes on Linux (de_AT, pt_BR, zh_CN):
    // the language in small letters, the region, if any, in capitals; a
    // script is left out, as the catalogues are named without one. Anything
    // that is not a language tag gives null.
    function posixLanguage(tag) {
        const parts = String(tag).split(/[-_]/);
        if (!/^[A-Za-z]{2,3}$/.test(parts[0]))
            return null;
        let name = parts[0].toLowerCase();
        for (const part of parts.slice(1)) {
            if (/^[A-Za-z]{2}$/.test(part) || /^[0-9]{3}$/.test(part))
                return name + "_" + part.toUpperCase();
            if (!/^[A-Za-z0-9]{4,8}$/.test(part))
                return null;
        }
        return name;
    }

    // The learner's languages, most wanted first: ?lang=xx chooses one, as
    // LANGUAGE=xx does; otherwise the browser's own list.
    function wantedLanguages() {
        const names = tags => {
            const found = [];
            for (const tag of tags) {
                const name = posixLanguage(tag.trim());
                if (name && !found.includes(name))
                    found.push(name);
            }
            return found;
        };
        // An address's lang that names no language is passed over.
        const asked = names((new URLSearchParams(window.location.search).get("lang") || "").split(/[:,]/));
        if (asked.length)
            return asked;
        return names(navigator.languages && navigator.languages.length
            ? navigator.languages : [navigator.language || "en"]);
    }

    // A language's nearest catalogue where it has none of its own, as the
    // program's (app/Translations.cpp): Portuguese of any region reads the
    // Brazilian one, Chinese of Singapore and Malaysia the simplified one;
    // traditional Chinese is left to English.
    function nearestCatalogue(name) {
        if (name.split("_")[0] === "pt")
            return "pt_BR";
        if (name === "zh_SG" || name === "zh_MY")
            return "zh_CN";
        return null;
    }

    // The page's own catalogue, chosen as the program chooses its own: each
    // language in turn, from its full name down to the language alone, then
    // its nearest; English when none of them has one.
    function pageLanguage(names) {
        for (const name of names) {
            for (const candidate of [name, name.split("_")[0], nearestCatalogue(name)]) {
                if (candidate === "en")
                    return "en";
                if (Object.prototype.hasOwnProperty.call(PAGE_CATALOGUES, candidate))
                    return candidate;
            }
        }
        return "en";
    }

    const languages = wantedLanguages();
    const language = pageLanguage(languages);
    const catalogue = language === "en" ? { dir: "ltr", texts: {} } : PAGE_CATALOGUES[language];
    document.documentElement.lang = language.replace("_", "-");
    document.documentElement.dir = catalogue.dir;
    // The program chooses its catalogue from this list as from LANGUAGE on
    // Linux. The page says what it handed over, for whoever asks why the
    // windows speak the language they do.
    const programLanguages = languages.join(":") || "en";
    document.body.dataset.languages = programLanguages;

    function tr(key, ...values) {
        let text = catalogue.texts[key] || PAGE_TEXTS[key];
        values.forEach((value, index) => { text = text.split("%" + (index + 1)).join(value); });
        return text;
    }

    const status = document.getElementById("status");
    const progress = document.getElementById("progress");
    const message = document.getElementById("message");
    const again = document.getElementById("again");
    const screen = document.getElementById("screen");
    progress.setAttribute("aria-label", tr("progress"));

    function say(text) {
        message.textContent = text;
    }

    // The page in place of the program, with a message and a button that
    // loads the page again: the simplest fresh start, the service worker
    // serving it when the network is gone.
    function stop(text, button) {
        screen.hidden = true;
        status.hidden = false;
        progress.hidden = true;
        say(text);
        again.textContent = tr(button);
        again.hidden = false;
        again.onclick = () => window.location.reload();
        again.focus();
        document.body.dataset.state = "stopped";
    }

    // One formatter for every figure: making one per call (toLocaleString)
    // took longer than the rest of the download's bookkeeping together.
    const figures = new Intl.NumberFormat(document.documentElement.lang,
        { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    const megabytes = bytes => figures.format(bytes / 1e6);

    function showDownload(received) {
        const total = Math.max(SITE.wasmBytes, received);
        progress.value = received / total;
        say(tr("downloading", megabytes(received), megabytes(total)));
    }

    // Downloads and compiles the program's WebAssembly, counting the bytes on
    // a copy of the response as they come, while the browser compiles the
    // response itself as it streams in (and keeps the compiled code for the
    // next visit, which it does only for a response of its own).
    async function compileProgram() {
        const response = await fetch(SITE.wasm);
        if (!response.ok)
            throw new DownloadError(response.status + " " + SITE.wasm);
        const counting = (async () => {
            const reader = response.clone().body.getReader();
            let received = 0;
            for (;;) {
                const { done, value } = await reader.read();
                if (done)
                    break;
                received += value.length;
                showDownload(received);
            }
            progress.value = 1;
            say(tr("starting"));
        })();
        const [module] = await Promise.all([WebAssembly.compileStreaming(response), counting]);
        return module;
    }

    class DownloadError extends Error {}

    function isDownloadError(error) {
        // A fetch the network refused is a TypeError ("Failed to fetch"); the
        // runtime's loader of the data file says the HTTP status ("404: ...")
        // or passes the network's error on.
        const text = String(error && error.message || error);
        return error instanceof DownloadError || /Failed to fetch|NetworkError|network error|^\d{3}: /i.test(text);
    }

    // A fault while the program starts may come from a callback of the
    // runtime rather than through qtLoad's promise: it is said all the same,
    // rather than the page waiting for ever.
    const failedToStart = event => {
        if (document.body.dataset.state !== "loading")
            return;
        const error = event.reason || event.error || event.message;
        console.error(error);
        if (isDownloadError(error))
            stop(tr("downloadFailed"), "tryAgain");
        else
            stop(tr("crashed"), "startAgain");
    };
    window.addEventListener("error", failedToStart);
    window.addEventListener("unhandledrejection", failedToStart);

    async function start() {
        if (typeof WebAssembly !== "object" || typeof WebAssembly.compileStreaming !== "function") {
            stop(tr("noWebAssembly"), "tryAgain");
            again.hidden = true;
            document.body.dataset.state = "unsupported";
            return;
        }
        progress.hidden = false;
        progress.value = 0;
        say(tr("downloading", megabytes(0), megabytes(SITE.wasmBytes)));
        document.body.dataset.state = "loading";
        const module = compileProgram();
        // The program's download failing is said here, once; the runtime is
        // handed a module that then never comes, and waits.
        module.catch(failed);
        try {
            // The loader waits for the module only to instantiate it: the
            // runtime's data file (the word lists and the fonts) downloads
            // meanwhile, rather than after the compilation.
            const instance = await qtLoad({
                arguments: SITE.arguments,
                qt: {
                    module: module.catch(() => new Promise(() => {})),
                    environment: { LANGUAGE: programLanguages },
                    containerElements: [screen],
                    entryFunction: window[SITE.entryFunction],
                    preload: SITE.preload,
                    onLoaded: () => {
                        status.hidden = true;
                        screen.hidden = false;
                        document.body.dataset.state = "running";
                        keepForOffline();
                        watchForTheEnd();
                    },
                    onExit: exit => stop(tr(exit.crashed ? "crashed" : "ended"), "startAgain"),
                },
            });
            // Qt places its screen on the page when the screen's size
            // changes, and maps a pointer's or finger's position to the
            // windows from there; on a page scrolled to reach a control (on a
            // phone) the screen has moved with no change of size, so Qt is
            // told of every scroll.
            if (instance && typeof instance.qtResizeContainerElement === "function") {
                const placed = () => instance.qtResizeContainerElement(screen);
                window.addEventListener("scroll", placed, { passive: true });
                if (window.visualViewport)
                    window.visualViewport.addEventListener("scroll", placed, { passive: true });
            }
        } catch (error) {
            failed(error);
        }
    }

    // The program could not be downloaded, or failed as it started.
    function failed(error) {
        console.error(error);
        if (document.body.dataset.state === "stopped")
            return;
        if (isDownloadError(error))
            stop(tr("downloadFailed"), "tryAgain");
        else
            stop(tr("crashed"), "startAgain");
    }

    // Qt's windows on its screen (inside the screen's shadow root).
    function windowCount() {
        const roots = [screen];
        let count = 0;
        while (roots.length) {
            for (const element of roots.pop().querySelectorAll("*")) {
                if (element.classList.contains("qt-window"))
                    ++count;
                if (element.shadowRoot)
                    roots.push(element.shadowRoot);
            }
        }
        return count;
    }

    // Once the program's last window has closed (Exit), the program is over
    // for the learner even while the runtime lingers, which it does when the
    // event loop ends without main returning: the page says so rather than
    // show an empty screen.
    function watchForTheEnd() {
        let seen = false;
        const timer = setInterval(() => {
            if (document.body.dataset.state !== "running") {
                clearInterval(timer);
                return;
            }
            const count = windowCount();
            if (count > 0)
                seen = true;
            else if (seen) {
                clearInterval(timer);
                stop(tr("ended"), "startAgain");
            }
        }, 200);
    }

    // The service worker keeps the site for the next visit without the
    // network. It is registered once the program runs, so that its copy of
    // the files (from the browser's own cache) does not slow the first start.
    function keepForOffline() {
        if ("serviceWorker" in navigator)
            navigator.serviceWorker.register("sw.js").catch(error => console.error(error));
    }

    start();
})();
