// The commands of the File menus, of the tool buttons that open and save
// bases and of the Assistance menu: each asks the user for a file or a
// confirmation and hands the work to the base-file layer (application/)
// or to the users layer (netlib/). Most first end an in-place entry under
// way, and then do nothing more: the user clicks again.
//
//   RemplirCommandesMenusFichiers(Menus->Commandes);
#pragma once

#include <functional>
#include <map>
#include <string>

#include "containers/TableIndices.h"
#include "platform/Types.h"

class TMenuItem;

// The folder the archive commands make sure of: fixed under the user's
// data folder, never named by a translated text.
std::string DossierArchivesBases();

// The change of connection: the course card hidden, the open base closed
// (a cancel of its question stops there), the login dialog; when nobody is
// connected after it, the former user comes back exactly (his record, his
// rights, his working mode); the base that was open is opened again.
void ChangerDeConnexion();
// The check of the base, its repair after the user agreed, the report and,
// when courses were repaired and the user wishes, their extraction over
// the whole year.
void VerifierEtReparerBase();
// The course the course check takes from the selection: the one selected
// course, else the parent of the first (the first itself when it is of no
// family); 0 without a selection. The current course kept.
Cardinal CoursAVerifier(const TypeTableIndices& selection);
// The check of that course and its family, without repair, and its
// message; false (nothing said) without a course to check.
bool VerifierCoursSelectionnes();
// The statistics of the last check, five lines.
std::string TexteStatistiquesVerification();

void RemplirCommandesMenusFichiers(std::map<std::string, std::function<void(TMenuItem*)>>& commandes);
