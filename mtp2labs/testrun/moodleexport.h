#pragma once
#include "moodlexml.h"

#include <QString>

// The four question banks for Moodle: one category per work, each question
// in the Moodle kind that asks it the same way, its picture (or the last
// frame of its scene) drawn by the program's own illustrations.
QList<moodle::Category> moodleBanks();
// Writes DIR/mtp2labs.xml; says what it did on stdout, or why not on
// stderr. Returns the program's exit code.
int exportMoodle(const QString& dir);
