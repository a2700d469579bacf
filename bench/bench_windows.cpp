// SPDX-License-Identifier: MIT
// In-process benchmarks of what a user waits for in the two windows, run on
// the real forms over Qt's offscreen platform, so the figures are the
// program's own work without X server round trips.
//
//   FirstActivation           TForm1::FormActivate on a fresh, shown main
//                             window, reached as the message loop reaches it
//                             (Application->Activate), over 1000 words
//   FirstActivationAndPaint   the same, then the event loop turned until the
//                             grid has painted: the wait until the list shows
//   Search/<text>             SearchWords and the grid rewritten with the
//                             matches (TForm1::showMatches), starting from the
//                             full list, then the event loop turned until the
//                             grid has painted its new rows
//   Answer                    TForm2::Button1Click with a typed answer on the
//                             shown practice window, then the event loop
//                             turned until the result panel has painted
//   Parts/LoadWordFiles       the engine's work in the first activation,
//   Parts/SortWords           each part alone, called as FormActivate calls
//                             it, without a window: reading the three files
//                             into an empty table, and ordering the table
//                             just read. What FirstActivation takes beyond
//                             the two is the window's own: the grid's rows
//
// Google Benchmark rather than QBENCHMARK: a first activation needs a fresh
// table and fresh forms for every iteration, and only a timer that can be
// paused keeps building them out of the figure.
//
// Counters: paints = paint events of the watched widget per iteration (1
// means the drawing was counted), turns = event loop turns it took.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "bench/BenchWords.h"
#include "fixtures/ProgramFixture.h"
#include "fixtures/WordFixtures.h"
#include "practice/Practice.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/Text.h"
#include "words/WordFiles.h"
#include "words/WordSearch.h"
#include "words/WordTable.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The program as main() builds it, made as the window tests make it. When it
// goes, the deletions and notifications its forms leave go too, not inside
// the next measurement.
class Program
{
public:
    Program() = default;
    ~Program()
    {
        m_fixture.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Starts the program as its message loop would, up to the list filled
    // and the main window painted.
    bool start() { return m_fixture->start() && wordCount == kMaxWords; }

private:
    std::unique_ptr<ProgramFixture> m_fixture = std::make_unique<ProgramFixture>();
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    // The widget may go first, with the program it belongs to.
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// Turns the event loop until the counted widget has painted once more, as
// the user's screen would show it: a change posts its repaint request from
// inside one turn, and Qt runs events posted during a turn in the next one.
// Bounded, so a change that paints nothing cannot hang the benchmark.
int turnUntilPainted(const PaintCounter &counter)
{
    constexpr int kMaxTurns = 8;
    const int before = counter.count;
    int turns = 0;
    while (counter.count == before && turns < kMaxTurns) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

struct LoopFigures
{
    long long paints = 0;
    long long turns = 0;

    void report(benchmark::State &state) const
    {
        state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
        state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
    }
};

bool checkFull(benchmark::State &state)
{
    if (wordCount == kMaxWords && Form1->StringGrid1->rowCount() == kMaxWords)
        return true;
    state.SkipWithError("the word files did not give 1000 words");
    return false;
}

// The timed work of each benchmark is kept out of line, so that a profiler
// can collect it alone, without the untimed set-up around it:
//   valgrind --tool=callgrind --toggle-collect='*timed*' bench_windows --benchmark_filter=Search/all

// --- the first activation ---------------------------------------------------

[[gnu::noinline]] int timedActivation(bool painted, const PaintCounter &counter)
{
    Application->Activate(Form1);
    return painted ? turnUntilPainted(counter) : 0;
}

void FirstActivation(benchmark::State &state, bool painted)
{
    LoopFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        // Shown as the message loop shows it; its queued activation finds
        // the form already active and does nothing.
        Application->ShowMainForm();
        PaintCounter counter(Form1->StringGrid1->viewport());
        state.ResumeTiming();

        figures.turns += timedActivation(painted, counter);

        state.PauseTiming();
        figures.paints += counter.count;
        const bool full = checkFull(state);
        program.reset();
        state.ResumeTiming();
        if (!full)
            break;
    }
    if (painted)
        figures.report(state);
}

// --- the first activation's parts -------------------------------------------

// The three files read as FormActivate reads them; the benchmark's files
// hold no fault, so any message is one.
bool loadWords(benchmark::State &state)
{
    ClearWordTable();
    bool silent = true;
    LoadWordFiles([&silent](const WordFileMessage &) { silent = false; });
    if (silent && wordCount == kMaxWords)
        return true;
    state.SkipWithError("the word files did not give 1000 words without a message");
    return false;
}

void LoadWordFilesPart(benchmark::State &state)
{
    int messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearWordTable();
        state.ResumeTiming();

        LoadWordFiles([&messages](const WordFileMessage &) { ++messages; });

        state.PauseTiming();
        const bool full = messages == 0 && wordCount == kMaxWords;
        state.ResumeTiming();
        if (!full) {
            state.SkipWithError("the word files did not give 1000 words without a message");
            break;
        }
    }
}

// Each time on the table as the files give it, never on one already sorted.
void SortWordsPart(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = loadWords(state);
        state.ResumeTiming();
        if (!loaded)
            break;

        SortWords();
    }
}

// --- search -------------------------------------------------------------------

[[gnu::noinline]] int timedSearch(const std::string &text, const PaintCounter &counter)
{
    Form1->showMatches(SearchWords(text));
    return turnUntilPainted(counter);
}

void Search(benchmark::State &state, const std::string &text)
{
    Program program;
    if (!program.start()) {
        state.SkipWithError("the program did not start with 1000 words");
        return;
    }
    TStringGrid *grid = Form1->StringGrid1;
    PaintCounter counter(grid->viewport());
    LoopFigures figures;
    int matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // From the full list, as after start-up or an empty search.
        Form1->showMatches(SearchWords(""));
        turnUntilPainted(counter);
        const int before = counter.count;
        state.ResumeTiming();

        figures.turns += timedSearch(text, counter);

        state.PauseTiming();
        figures.paints += counter.count - before;
        matches = grid->cell(0, 0) == "No words found" ? 0 : grid->rowCount();
        state.ResumeTiming();
    }
    figures.report(state);
    state.counters["matches"] = matches;
}

// --- one answer -----------------------------------------------------------------

// The first accepted spelling of the asked form, as a learner types it.
std::string rightAnswer()
{
    const std::string &form = WordTable[PracticeState.currentWord].forms[PracticeState.askedForm];
    return form.substr(0, form.find('/'));
}

[[gnu::noinline]] int timedAnswer(const PaintCounter &counter)
{
    Form2->Button1Click(Form2->Button1);
    return turnUntilPainted(counter);
}

void Answer(benchmark::State &state)
{
    Program program;
    if (!program.start()) {
        state.SkipWithError("the program did not start with 1000 words");
        return;
    }
    // Opened as ShowModal opens it, without its nested loop, which the
    // benchmark's own loop stands in for: shown, then activated, which
    // starts the practice and asks the first question.
    Form2->show();
    Application->Activate(Form2);
    if (!QTest::qWaitForWindowExposed(Form2)) {
        state.SkipWithError("the practice window was not exposed");
        return;
    }
    PaintCounter counter(Form2->PaintBox1);
    LoopFigures figures;
    bool right = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Every other answer right, so the pie has both wedges.
        right = !right;
        Form2->Edit1->Text = ToDisplayString(right ? rightAnswer() : std::string("wrongly"));
        // The typed text's own repaint is the typing's, not the answer's.
        QCoreApplication::processEvents();
        const int before = counter.count;
        state.ResumeTiming();

        figures.turns += timedAnswer(counter);

        state.PauseTiming();
        figures.paints += counter.count - before;
        state.ResumeTiming();
    }
    figures.report(state);
    state.counters["right share"]
        = PracticeState.answerCount ? double(PracticeState.correctCount) / PracticeState.answerCount : 0.0;
    Form2->hide();
}

// The spread between repetitions, beside the mean, median and deviation that
// the library gives: how noisy the machine was.
benchmark::internal::Benchmark *withSpread(benchmark::internal::Benchmark *benchmark)
{
    return benchmark
        ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    // A fresh program for every iteration costs far more than what is timed,
    // so these run a fixed number of times instead of for a minimum time.
    constexpr int kFreshRuns = 40;
    withSpread(RegisterBenchmark("FirstActivation", FirstActivation, false))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kFreshRuns);
    withSpread(RegisterBenchmark("FirstActivationAndPaint", FirstActivation, true))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kFreshRuns);
    withSpread(RegisterBenchmark("Parts/LoadWordFiles", LoadWordFilesPart))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    withSpread(RegisterBenchmark("Parts/SortWords", SortWordsPart))->Unit(benchmark::kMillisecond)->UseRealTime();

    // Texts against the generated list: the empty text lists every word (the
    // most rows to rewrite), "i" about half of them (504), "qz" none (every
    // form of every word searched to its end).
    const std::pair<const char *, std::string> searches[]
        = {{"Search/all", ""}, {"Search/half", "i"}, {"Search/none", "qz"}};
    for (const auto &[name, text] : searches)
        withSpread(RegisterBenchmark(name, Search, text))->Unit(benchmark::kMicrosecond)->UseRealTime();

    withSpread(RegisterBenchmark("Answer", Answer))->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Windows without a display: the figures are the program's own work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The working directory while the benchmarks run, as the program's
    // folder is for the program.
    WordFolder words;
    if (!words.writeWordFiles(bench::WordFile(bench::kVerbs, bench::kVerbPrefixes),
            bench::WordFile(bench::kNouns, bench::kNounPrefixes),
            bench::WordFile(bench::kAdjectives, bench::kAdjectivePrefixes))) {
        std::fputs("bench_windows: could not write the word files\n", stderr);
        return 1;
    }
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
