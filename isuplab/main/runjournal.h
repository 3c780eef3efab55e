#pragma once
#include "journal.h"

class QWidget;

// The run of the lab work as the journal gets it: begun at registration,
// an answer added by the test windows as each is judged, written when the
// results are shown, or marked unfinished when the program ends mid-run.
namespace isup {
journal::Run& currentRun();

// The results page's "Печать", "Сохранить PDF" and the word shown when the
// journal refused the record; built with the page.
void buildResultActions(QWidget* page);
// The title page's entry to the teacher's journal window.
void buildJournalEntry(QWidget* titlePage);
// After the results step: the record to print, and where it went.
void showRecorded(QWidget* page, const journal::Written& w);
} // namespace isup
