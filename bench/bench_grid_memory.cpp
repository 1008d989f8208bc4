// Heap used by the trace grid per row once it holds the trace of 1 to 100000, above the grid
// with only its header. Goal: at most 64 bytes a row. Runs on a virtual clock at speed 0, so the
// millions of waits take no real time.
#include "Application.h"
#include "Clock.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <malloc.h>

static std::size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

int main(int argc, char *argv[])
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    QApplication qtApplication(argc, argv);
    VirtualClock clock;
    ClockOverride useVirtualTime(clock);
    TApplication application;
    application.Initialize();
    application.CreateForm(Form1);
    Form1->TrackBar1->SetPosition(0);

    Form1->Edit1->SetText(QStringLiteral("0"));
    Form1->Button3->click();
    const std::size_t empty = HeapInUse();
    const int emptyRows = Form1->StringGrid1->RowCount();

    Form1->Edit1->SetText(QString::number(n));
    Form1->Button3->click();
    Form1->ListBox1->Clear(); // keep the result list out of the figure
    const std::size_t full = HeapInUse();
    const int rows = Form1->StringGrid1->RowCount();

    const double perRow = double(full - empty) / double(rows - emptyRows);
    std::printf("grid memory for the trace of 1 to %d: %d rows\n", n, rows);
    std::printf("  heap above the header-only grid  %10zu bytes\n", full - empty);
    std::printf("  per row                          %10.1f bytes   (goal <= 64)  %s\n", perRow,
                perRow <= 64 ? "met" : "NOT MET");
    return 0;
}
