// What the mail windows (the free e-mail window, the course alert dialog)
// share of their controls: the choice of the files to attach and the box
// that closes the window after sending, kept in the user's settings.
#pragma once

#include <string>
#include <vector>

class TComponent;
class TQSSkinCheckBox;

// The files the user picked (several at once) from `dossier` (the shared
// print options' folder, where the PDF files are written), full paths; none
// when the dialog was cancelled.
std::vector<std::string> ChoisirFichiersAJoindre(TComponent* owner, const std::string& dossier);
// A click on `c` stores its tick as the user's choice to close the mail
// window after sending.
void RetenirFermetureApresEnvoi(TQSSkinCheckBox* c);
