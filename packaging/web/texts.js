// SPDX-License-Identifier: MIT
// The page's own texts, which it shows before the program runs and after it
// has ended. Qt's lupdate reads them into the program's catalogues
// (translations/) in the context WebPage, where they are translated with the
// program's texts; site.py reads the translations back out of the catalogues
// and writes them into the site beside this file's English.
"use strict";

function QT_TRANSLATE_NOOP(context, text) {
    return text;
}

const PAGE_TEXTS = {
    //: Shown under the progress bar while the browser downloads the program:
    //: %1 and %2 are megabytes with one decimal, as in 4.2 of 9.8 MB.
    downloading: QT_TRANSLATE_NOOP("WebPage", "Downloading the program: %1 of %2 MB"),
    //: Shown under the full progress bar while the browser compiles the
    //: downloaded program and starts it, which takes a few seconds.
    starting: QT_TRANSLATE_NOOP("WebPage", "Starting the program…"),
    //: What a screen reader says for the progress bar of the download.
    progress: QT_TRANSLATE_NOOP("WebPage", "Loading the program"),
    //: Shown instead of the program in a browser without WebAssembly, the
    //: technique the program is built with (keep the word WebAssembly).
    noWebAssembly: QT_TRANSLATE_NOOP("WebPage", "This browser cannot run the program: it has no WebAssembly. Please open this page in a newer browser."),
    //: Shown when the program's files could not be downloaded, such as when
    //: the network went away on the first visit.
    downloadFailed: QT_TRANSLATE_NOOP("WebPage", "The program could not be downloaded. Please check the connection to the network and try again."),
    //: The button under the message that the download failed: it loads the
    //: page again.
    tryAgain: QT_TRANSLATE_NOOP("WebPage", "Try again"),
    //: Shown in place of the program's windows after Exit.
    ended: QT_TRANSLATE_NOOP("WebPage", "The program has ended."),
    //: Shown in place of the program's windows when it stopped with a fault.
    crashed: QT_TRANSLATE_NOOP("WebPage", "The program stopped because of an error."),
    //: The button under the message that the program has ended or stopped: it
    //: starts the program again.
    startAgain: QT_TRANSLATE_NOOP("WebPage", "Start again"),
    //: Shown in a browser that runs no scripts on this page.
    noScript: QT_TRANSLATE_NOOP("WebPage", "This page needs JavaScript to run the program."),
};
