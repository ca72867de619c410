// Test support for the list print screens: opens a print path through the
// print registry as the program does (the screen made by the registry's
// factory table, shown modally), and while it is shown runs the test's
// preparation, picks the PDF target, presses "Imprimer" with the file
// dialog answering `fichier`, then closes the screen if it is still open.
//
//   ImprimerCheminEnPDF(*DefinitionImpressionProgramme(), "MATIERES.LISTE", dir.File("M.pdf"),
//                       [](TFicheImpressionListe& f) { f.QRVCLImprimante1->SetRessourceTout(true); });
#pragma once

#include <functional>
#include <string>

#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "print/framework/RegistreImpression.h"
#include "print/lists/FicheImpressionListe.h"
#include "support/HookGuard.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

namespace ouvertureimpression {

// What happened: whether the screen was made and shown, and whether it was
// still open after the print (a PDF written closes it).
struct TResultatOuverture {
  bool Montree = false;
  bool OuverteApres = false;
};

// The same with the screen opened by `ouvrir` (a command of the program
// that reaches the registry), its class named `classe`.
inline TResultatOuverture OuvrirEtImprimerEnPDF(const std::string& classe, const std::function<void()>& ouvrir,
                                                const std::string& fichier,
                                                const std::function<void(TFicheImpressionListe&)>& preparer = {},
                                                bool imprimer = true) {
  TResultatOuverture resultat;
  TFicheImpressionListe* fiche = nullptr;
  const TFabriqueImpression reelle = FabriqueImpression(classe);
  TGardeFabriqueImpression garde(classe, [&](TComponent* owner, const TArgumentsEcranImprimable& a) {
    TQSSkinFormImpression* f = reelle ? reelle(owner, a) : nullptr;
    fiche = dynamic_cast<TFicheImpressionListe*>(f);
    if (fiche && fiche->FMessageImpossible.empty())
      Application->QueueCall(
          [&, fiche] {
            resultat.Montree = true;
            if (preparer) preparer(*fiche);
            if (imprimer) {
              fiche->QRVCLImprimante1->DefinirCible(3);
              testsupport::HookGuard dialogue(FileDialogHook, [&](TOpenDialog* d, bool) {
                d->FileName = fichier;
                return true;
              });
              fiche->QRVCLImprimante1->Cliquer(2);
            }
            resultat.OuverteApres = fiche->Modal() && fiche->ModalResult() == mrNone;
            if (resultat.OuverteApres) fiche->Close();
          },
          fiche);
    return f;
  });
  ouvrir();
  return resultat;
}

// `preparer` runs on the shown screen before the print; `imprimer` false
// leaves the print out (the screen is only shown, then closed).
inline TResultatOuverture ImprimerCheminEnPDF(TDefinitionImpressionClientGraphique& registre, const std::string& chemin,
                                               const std::string& fichier,
                                               const std::function<void(TFicheImpressionListe&)>& preparer = {},
                                               bool imprimer = true) {
  std::string classe;
  for (const TLigneRegistreImpression& l : LignesRegistreImpression())
    if (chemin == l.Chemin) classe = l.Classe;
  return OuvrirEtImprimerEnPDF(
      classe, [&] { registre.ImprimerChemin(DecomposerChemin(chemin), nullptr); }, fichier, preparer, imprimer);
}

}  // namespace ouvertureimpression
