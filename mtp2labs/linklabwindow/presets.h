#pragma once
#include "linklab.h"

#include <QString>
#include <vector>

class LinkRun;

// The lab's ready-made runs, one for the subject of each work and a few
// more: the link settings and what happens at the points and on the line.
struct LinkPreset {
    QString name;                 // as the list of presets shows it
    QString note;                 // what to watch for
    linklab::Settings settings;
    // Scenario actions put into a fresh run (starts, messages, errors).
    void (*script)(LinkRun&);
    // Nanoseconds per pixel of the diagram that suits the run.
    double scale;
};

const std::vector<LinkPreset>& linkPresets();
// The preset that opens the subject of work 1..4.
int presetForWork(int work);
