/*
 * Prints one identity form per teacher, either as a single run of pages or as one PDF per teacher.
 * Both ways go through AjouterEnseignant, which makes the teacher's record current, appends the
 * form's rows to lignes_ and pads them to the page. The ordinary print gathers all the chosen
 * teachers in lignes_, while the PDF way empties it before each one. The padding reads the
 * report's rows per page, so that number has to be known before the rows are built.
 */
#include "print/lists/identite/FicheImpEnseignantFicheIdent.h"

#include "data/courses/SupParco.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "print/framework/EtatListe.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/EnseignantsImprimes.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"

// The texts are read from the current resource record, so the caller must have positioned it. The
// form takes 27 rows, or 28 with a second address line, before any padding.
void AjouterFicheEnseignantCourant(TTableLignes<TLigneFicheIdentite>& lignes) {
  const std::string prenom = PrenomRessourceCourante();
  const std::string nom = NomRessourceCourante();
  AjouterLigneFiche(lignes, LigneFicheTitre, {{1, prenom.empty() ? nom : prenom + " " + nom}});
  // The title is drawn two rows high: the first blank row lies under it and the second makes the
  // gap before the box.
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheSection, {{1, TraduireCle("EcrImpEleveFicheIdentIdentite")}});
  // Leaves room for the second row of the section title, through which the box's right side also
  // descends.
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheLibelles3,
                    {{3, TraduireCle("EcrImpEnseignantFicheIdentCivilite")},
                     {4, TraduireCle("EcrImpEleveFicheIdentNom")},
                     {6, TraduireCle("EcrImpEleveFicheIdentNomJF")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs3, {{3, LibelleCiviliteProfesseur()}, {4, nom}, {6, TexteNomJeuneFille()}});
  // An empty label row, not a blank one: it still draws the left and right sides of the box, which
  // a blank row would interrupt.
  AjouterLigneFiche(lignes, LigneFicheLibelles2);
  AjouterLigneFiche(lignes, LigneFicheLibelles2, {{3, TraduireCle("EcrImpEleveFicheIdentPrenom")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, prenom}});
  AjouterLigneFiche(lignes, LigneFicheLibelles2);
  AjouterLigneFiche(lignes, LigneFicheLibelles3, {{3, TraduireCle("EcrImpEleveFicheIdentDateNaissance")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs3, {{3, TexteDateRessource()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, TraduireCle("EcrImpEleveFicheIdentEmail")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, TexteEmail(false)}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, TraduireCle("EcrImpEleveFicheIdentAdresse")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, TexteAdresse1()}});
  // No row for an empty second line.
  if (const std::string complement = TexteAdresse2(); !complement.empty())
    AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, complement}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, TexteCodePostal() + " " + TexteVille()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles2,
                    {{3, TraduireCle("EcrImpEleveFicheIdentTelephone")},
                     {5, TraduireCle("EcrImpEleveFicheIdentTelephonePortable")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, TexteTelephoneFixe()}, {5, TexteTelephonePortable()}});
  AjouterLigneFiche(lignes, LigneFicheBasCadre);
  for (Integer i = 0; i < 3; ++i) AjouterLigneFiche(lignes, LigneFicheVide);
}

TFicheImpEnseignantFicheIdent::TFicheImpEnseignantFicheIdent(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreProfesseur, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->AfficherEntetePied(false);
  QRVCLImprimante1->AutoriserMarges(false);
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
}

void TFicheImpEnseignantFicheIdent::ParametresParDefaut() {
  // The inherited defaults come first, so that the two settings below have the last word.
  TFicheImpressionListe::ParametresParDefaut();
  QRVCLImprimante1->SetEnteteAffichage(false);
  QRVCLImprimante1->SetDateAffichage(false);
}

void TFicheImpEnseignantFicheIdent::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  CompterEnseignants(selection, extraction, tout);
}

void TFicheImpEnseignantFicheIdent::Regler() {
  // The fixed row stays empty on this form, since the cells draw nothing on it.
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.CoeffHauteurLigne = 1.0;
  QRVCLReport1.Couleur = !NoirEtBlanc();
  QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpEnseignantFicheIdentFichesEnseignants"));
}

void TFicheImpEnseignantFicheIdent::AjouterEnseignant(Cardinal ressource) {
  TGardePosition position(UniteRessources);
  // A teacher that can't be read adds no row at all, so no empty page is printed for it.
  if (!XiLire(Ressources(), ressource)) return;
  AjouterFicheEnseignantCourant(lignes_);
  CompleterPageFiche(lignes_, QRVCLReport1.NombreLignesParPage);
}

Cardinal TFicheImpEnseignantFicheIdent::Remplir() {
  for (Cardinal r : EnseignantsChoisis(*QRVCLImprimante1)) AjouterEnseignant(r);
  // The count includes the padding: two forms of 27 rows on pages of 40 give 80.
  return lignes_.Nombre();
}

void TFicheImpEnseignantFicheIdent::DefinirColonnes(TQRVCLBande& bande) {
  AjouterColonnesFiche(bande, lignes_, QRVCLReport1.LargeurDisponible);
}

void TFicheImpEnseignantFicheIdent::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  // This branch does not go through the inherited button handling, so the report is set up here,
  // before the space check uses it.
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) return;
  // Called for one teacher at a time. Emptying the table first keeps the previous teacher out of
  // this file, and a count of 0 means that the record could not be read.
  const bool fait = ImprimerPDFDesRessources(QRVCLReport1, EnseignantsChoisis(*QRVCLImprimante1), [&](Cardinal r) {
    lignes_.Vider();
    AjouterEnseignant(r);
    return lignes_.Nombre();
  });
  // The last teacher's rows must not remain for a later print from this screen, which stays open
  // when the files were not made.
  lignes_.Vider();
  if (fait) Close();
}
