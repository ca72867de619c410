/*
 * Takes a list report from measuring to output, either for the preview and print buttons or as a
 * batch of PDF files. Both paths prepare the report with the row count given by the caller's fill
 * routine, produce the output, then release the report through a scope guard, so an early return
 * or an exception can't leave it prepared. The row table stays the caller's: it is filled and
 * freed through callbacks.
 */
#include "print/lists/CadreImpression.h"

#include <set>

#include "framework/Traduction.h"
#include "print/framework/EtatListe.h"
#include "print/lists/GardesImpression.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"

namespace {

// Runs a routine when the scope ends, on every path.
class TALaFin {
 public:
  explicit TALaFin(std::function<void()> f) : f_(std::move(f)) {}
  ~TALaFin() {
    if (f_) f_();
  }
  TALaFin(const TALaFin&) = delete;
  TALaFin& operator=(const TALaFin&) = delete;

 private:
  std::function<void()> f_;
};

}  // namespace

bool VerifierEspaceImpression(TEtatListe& etat) {
  etat.Mesurer();
  if (etat.NombreLignesParPage >= 1) return true;
  AfficherMessage(true, TraduireCle("SupImpressionEspaceImpressionInsuffisant"),
                  TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
  return false;
}

bool ExecuterImpressionListe(const TSequenceImpression& s, Cardinal bouton) {
  if (!s.Etat || (bouton != 1 && bouton != 2)) return false;
  TEtatListe& etat = *s.Etat;
  // The settings go in before the report is measured, since the rows per page are worked out from
  // them.
  if (s.Regler) s.Regler();
  if (s.VerifierLignes) {
    if (!VerifierEspaceImpression(etat)) return false;
  } else {
    etat.Mesurer();
  }
  // Set before the fill, so the table is freed even if Remplir throws or Preparer refuses. As
  // guards run in reverse order, the report is released before the rows it was prepared from.
  TALaFin liberer(s.Liberer);
  Cardinal lignes = 0;
  FairePatienterAvecParametre(TraduireCle("SupConstTraitement_en_cours...6"), [&] {
    if (s.Remplir) lignes = s.Remplir();
  });
  if (!etat.Preparer(lignes, true)) return false;
  TALaFin rapport([&etat] { etat.Liberer(); });
  return etat.Lancer(bouton == 1);
}

bool ImprimerUnPDFParRessource(TEtatListe& etat, const std::vector<std::string>& noms,
                               const std::function<Cardinal(std::size_t)>& remplir, std::string& echec) {
  echec.clear();
  TGardeModeMessages silence(etat);
  std::set<std::string> ecrits;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    const Cardinal lignes = remplir ? remplir(i) : 0;
    if (lignes == 0) continue;
    etat.DefinirComplementNomPDF(noms[i]);
    const std::string base = etat.ComplementNomPDF;
    // If "Dupont" is already written the name becomes "Dupont (2)", then "Dupont (3)". The base is
    // read back from the report, so names are compared in the form it holds.
    for (Integer k = 2; ecrits.count(etat.ComplementNomPDF); ++k)
      etat.ComplementNomPDF = base + " (" + std::to_string(k) + ")";
    bool ecrit = false;
    const bool demande = etat.DemanderNomPDF;
    const std::string fichier = etat.NomFichierPDF;
    if (etat.Preparer(lignes, true)) {
      TALaFin rapport([&etat] { etat.Liberer(); });
      ecrit = etat.ExporterPDF();
    }
    // The user cancelled the file choice: no failure to report.
    if (!ecrit && demande && etat.NomFichierPDF == fichier) return false;
    if (!ecrit) {
      echec = noms[i];
      AfficherMessage(true, TraduireCleFormat("SupImpressionPDFRessourceImpossible", {noms[i]}),
                      TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
      return false;
    }
    // Recorded after a successful write and with its suffix, so a later namesake moves on to the
    // next number.
    ecrits.insert(etat.ComplementNomPDF);
  }
  return true;
}
