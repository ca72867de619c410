/*
 * Builds students' identity sheets as rows of a print table and prints them as one document or as
 * one PDF per student. The two free functions read whichever student is current and append his
 * rows; the screen picks the students, makes each one current in turn and pads his rows to the end
 * of the page. Both print paths share the row table lignes_: the single document accumulates in
 * it, while the PDF batch empties it before each student. Padding depends on the report's lines
 * per page, so the PDF path sets the report up before it appends rows.
 */
#include "print/resources/eleves/FicheImpEleveFicheIdent.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "print/framework/EtatListe.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/resources/eleves/FicheImpEleveListe.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace {

std::string Cle(const char* cle) { return TraduireCle(cle); }

}  // namespace

// Works in two passes: the numbers of the parts and options are collected first, then read one by
// one to lay out the rows. With parts A1 and A2 carried by A, and option O1 carried by O, three
// rows come out: A beside O, A1 beside O1, then A2 alone. A student with neither adds no row.
void AjouterPartiesEleveCourant(TTableLignes<TLigneFicheIdentite>& lignes) {
  std::vector<Cardinal> td, options;
  {
    // Both walks use the current resource, which the reads further down move. Collecting plain
    // numbers first keeps the layout loop from disturbing a walk in progress.
    TGardePosition garde(UniteRessources);
    PourChaqueTDDeLEleveCourant([&] {
      td.push_back(UniteRessources.Courant());
      return false;
    });
    PourChaqueOptionDeLEleveCourant([&] {
      options.push_back(UniteRessources.Courant());
      return false;
    });
  }
  TGardePosition garde(UniteRessources);
  // Cursors from 1; a carrier's name comes once, before its first member.
  std::size_t i = 1, j = 1;
  // 0 stands for no carrier written yet, so a first part with a nonzero carrier differs from it
  // and gets a heading row.
  Cardinal parentTD = 0, parentOption = 0;
  while (std::max(td.size(), options.size()) >= std::max(i, j)) {
    TLigneFicheIdentite l;
    l.Genre = LigneFicheValeurs1;
    // A column whose cursor has passed its end leaves its cell empty while the other column goes
    // on.
    if (i <= td.size()) {
      const Cardinal partie = td[i - 1];
      if (!XiLire(Ressources(), partie)) break;
      const Cardinal porteur = RessourceDeRattachementCourante();
      if (porteur == parentTD) {
        // Cellules counts from 0: index 2 is column 3 and index 5 column 6, where the caller puts
        // the two labels. The cut to 250 comes after the blanks and the partition label are added,
        // so they count in it.
        l.Cellules[2] = ("   <" + LibellePartition(PartitionDeRessource(partie)) + "> " + NomRessourceNumero(partie))
                            .substr(0, 250);
        l.Gras3 = false;
        ++i;
      } else {
        // A new carrier takes this row for its name and the cursor stays put: the next turn reads
        // the same part again, finds its carrier equal and prints it. Parts of one carrier have to
        // be adjacent for its name to come once.
        parentTD = porteur;
        l.Cellules[2] = NomRessourceNumero(porteur).substr(0, 250);
      }
    }
    if (j <= options.size()) {
      const Cardinal option = options[j - 1];
      if (!XiLire(Ressources(), option)) break;
      const Cardinal porteur = RessourceDeRattachementCourante();
      if (porteur == parentOption) {
        l.Cellules[5] = ("   " + NomRessourceNumero(option)).substr(0, 250);
        l.Gras6 = false;
        ++j;
      } else {
        parentOption = porteur;
        l.Cellules[5] = NomRessourceNumero(porteur).substr(0, 250);
      }
    }
    lignes.Ajouter() = l;
  }
}

// A label row and the value row below it use the same kind number and the same columns, so a value
// moved to another column has to take its label along. Inside a box the blank rows carry a label
// kind; LigneFicheVide serves outside the boxes and right under a section heading.
void AjouterFicheEleveCourant(TTableLignes<TLigneFicheIdentite>& lignes) {
  const bool feminin = Eleves() && Eleves()->Sexe != 0;
  AjouterLigneFiche(lignes, LigneFicheTitre, {{1, PremierPrenomEleve() + " " + NomEleve()}});
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheSection, {{1, Cle("EcrImpEleveFicheIdentIdentite")}});
  AjouterLigneFiche(lignes, LigneFicheVide);
  // The maiden name for a female student only.
  if (feminin) {
    AjouterLigneFiche(lignes, LigneFicheLibelles2,
                      {{3, Cle("EcrImpEleveFicheIdentNom")}, {5, Cle("EcrImpEleveFicheIdentNomJF")}});
    AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, NomEleve()}, {5, NomJFEleve()}});
  } else {
    AjouterLigneFiche(lignes, LigneFicheLibelles2, {{3, Cle("EcrImpEleveFicheIdentNom")}});
    AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, NomEleve()}});
  }
  AjouterLigneFiche(lignes, LigneFicheLibelles2);
  AjouterLigneFiche(lignes, LigneFicheLibelles2,
                    {{3, Cle("EcrImpEleveFicheIdentPrenom")}, {7, Cle("EcrImpEleveFicheIdentNationalite")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, PrenomEleve()}, {7, NationaliteEleve()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles2);
  AjouterLigneFiche(lignes, LigneFicheLibelles3,
                    {{3, Cle("EcrImpEleveFicheIdentDateNaissance")},
                     {4, Cle("EcrImpEleveFicheIdentSexe")},
                     {5, Cle("EcrImpEleveFicheIdentLieuNaissance")},
                     {7, Cle("EcrImpEleveFicheIdentNoNational")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs3,
                    {{3, TexteDateEleve() + " " + TexteMajeurEleve()},
                     {4, TexteSexeEleve(true)},
                     {5, LibelleLieuNaissanceEleve()},
                     {7, NumeroNationalEleve()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, Cle("EcrImpEleveFicheIdentEmail")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, EmailEleve()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, Cle("EcrImpEleveFicheIdentAdresse")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, Adresse1Eleve()}});
  // An empty second address line takes no row, so the postcode and town come directly under the
  // first line.
  if (const std::string complement = Adresse2Eleve(); !complement.empty())
    AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, complement}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, CodePostalEleve() + " " + VilleEleve()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles2,
                    {{3, Cle("EcrImpEleveFicheIdentTelephone")}, {5, Cle("EcrImpEleveFicheIdentTelephonePortable")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs2, {{3, TelFixeEleve()}, {5, TelPortableEleve()}});
  AjouterLigneFiche(lignes, LigneFicheBasCadre);
  for (Integer k = 0; k < 3; ++k) AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheSection, {{1, Cle("EcrImpEleveFicheIdentScolarite")}});
  AjouterLigneFiche(lignes, LigneFicheVide);
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, TexteRedoublantEleve(true)}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, Cle("EcrImpEleveFicheIdentDiplome")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, TexteRessourcesEleve()}});
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1,
                    {{3, Cle("EcrImpEleveFicheIdentTD")}, {6, Cle("EcrImpEleveFicheIdentOptions")}});
  AjouterPartiesEleveCourant(lignes);
  AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, Cle("EcrImpEleveFicheIdentModaliteInscription")}});
  const std::string modalite = LibelleModaliteAdmissionEleve();
  // This row is added even without an admission mode and then serves as the blank row itself; the
  // spacer follows only a filled one. Either way one blank row precedes the next label.
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, modalite}});
  if (!modalite.empty()) AjouterLigneFiche(lignes, LigneFicheLibelles1);
  AjouterLigneFiche(lignes, LigneFicheLibelles1, {{3, Cle("EcrImpEleveFicheIdentCursus")}});
  AjouterLigneFiche(lignes, LigneFicheValeurs1, {{3, CursusEleve()}});
  AjouterLigneFiche(lignes, LigneFicheBasCadre);
  AjouterLigneFiche(lignes, LigneFicheVide);
}

// NombreEleves(1) is the count Compter gives as the total, so an empty extraction alone does not
// set the message.
TFicheImpEleveFicheIdent::TFicheImpEleveFicheIdent(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  if (NombreEleves(1) == 0) FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->AfficherEntetePied(false);
  QRVCLImprimante1->AutoriserMarges(false);
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
}

// The base defaults come first, so that they cannot override the header and date switched off
// here.
void TFicheImpEleveFicheIdent::ParametresParDefaut() {
  TFicheImpressionListe::ParametresParDefaut();
  QRVCLImprimante1->SetEnteteAffichage(false);
  QRVCLImprimante1->SetDateAffichage(false);
}

// NombreEleves takes 1 for the total and 2 for the extraction. These codes differ from those of
// ElevesChoisis, where 1 is the selection and 3 the total.
void TFicheImpEleveFicheIdent::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  LireSelectionEleves(s);
  selection = s.NombreElements;
  extraction = Cardinal(NombreEleves(2));
  tout = Cardinal(NombreEleves(1));
}

void TFicheImpEleveFicheIdent::Regler() {
  QRVCLReport1.LignesFixes = 1;
  QRVCLReport1.CoeffHauteurLigne = 1.0;
  QRVCLReport1.Couleur = !NoirEtBlanc();
  QRVCLReport1.DefinirTitreDocument(TraduireCle("EcrImpEleveFicheIdentFichesEtudiants"));
}

// The extraction, 2, is what remains when the panel reports neither the selection nor the total.
std::vector<Cardinal> TFicheImpEleveFicheIdent::ElevesChoisis() const {
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  return ElevesAImprimer(choix);
}

// The row builders read the current record, hence the move under a position guard. A student that
// cannot be read adds neither rows nor padding, so he leaves no blank page.
void TFicheImpEleveFicheIdent::AjouterEleve(Cardinal eleve) {
  TGardePosition position(UniteEleves);
  if (!XiLire(Eleves(), eleve)) return;
  AjouterFicheEleveCourant(lignes_);
  CompleterPageFiche(lignes_, QRVCLReport1.NombreLignesParPage);
}

// Returns the number of rows, padding included, not the number of students; 0 when nobody is
// chosen.
Cardinal TFicheImpEleveFicheIdent::Remplir() {
  for (Cardinal e : ElevesChoisis()) AjouterEleve(e);
  return lignes_.Nombre();
}

void TFicheImpEleveFicheIdent::DefinirColonnes(TQRVCLBande& bande) {
  AjouterColonnesFiche(bande, lignes_, QRVCLReport1.LargeurDisponible, true);
}

// Takes over only when one PDF per resource is asked for. This path does not go through the base
// handler, so it applies the settings and checks the printing space itself before any rows are
// built.
void TFicheImpEleveFicheIdent::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) return;
  // Two students of the same name give two files: the frame's helper
  // numbers a name already written in the batch.
  const bool fait = ImprimerPDFDesRessources(
      QRVCLReport1, ElevesChoisis(),
      [&](Cardinal e) {
        // Without this, each file would also hold the sheets of the students before. The count
        // returned is 0 for a student that cannot be read.
        lignes_.Vider();
        AjouterEleve(e);
        return lignes_.Nombre();
      },
      [](Cardinal e) { return TCleUnique::DesignationEtudiant(e, " "); });
  // The last student's rows are still in the table, whether the batch succeeded or not. On failure
  // the screen stays open.
  lignes_.Vider();
  if (fait) Close();
}
