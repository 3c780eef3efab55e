#pragma once

class TFormHello;
class TFormMenu;
class TFormOzenka;
class TFormTest2;
class TFormAbout;

// The windows of the run. Created once at start-up (createForms, or the
// start-up sequence) and kept until the program ends; the windows read the
// facts they share straight from each other's controls through these.
extern TFormHello* FormHello;
extern TFormMenu* FormMenu;
extern TFormOzenka* FormOzenka;
extern TFormTest2* FormTest2;
extern TFormAbout* FormAbout;
