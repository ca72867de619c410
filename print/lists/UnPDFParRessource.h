// The "one PDF file per resource" run of the print screens that offer it
// (the panel's PDF target with its "one document per resource" box):
//
//   if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
//   ...the screen's options for the run, its report settings, the rows-per-page check...
//   const bool fait = ImprimerPDFDesRessources(QRVCLReport1, ressources, [&](Cardinal r) { ...; return n; });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

class TEtatListe;
class TQSSkinImprimante;

// Whether button 1 (preview) or 2 (print) asks for one PDF file per
// resource.
bool UnPDFParRessourceDemande(const TQSSkinImprimante& panneau, Cardinal bouton);

// One file per resource of `ressources` under the wait window, named by the
// resource's designation, its rows filled by remplir(resource), which
// answers their count (see ImprimerUnPDFParRessource); true when the run
// went through. A screen whose resources are named otherwise (students)
// gives nommer.
bool ImprimerPDFDesRessources(TEtatListe& etat, const std::vector<Cardinal>& ressources,
                              const std::function<Cardinal(Cardinal)>& remplir,
                              const std::function<std::string(Cardinal)>& nommer = {});
