/*
 * Turns the groups chosen on the print panel into rows of text, then draws those rows as a heading
 * and a two-column table per group. TConstructeurComposantes appends the rows to the screen's
 * lignes_, finishes pages where needed and keeps the widest text met for each column. Remplir runs
 * it over the chosen groups, and DefinirColonnes reads the widths it left behind, so the rows have
 * to be built before the columns are defined. With one PDF per group, ClickButton empties lignes_
 * and builds it again for each group in turn.
 */
#include "print/resources/groupes/FicheImpGroupeParties.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/CadreImpression.h"
#include "print/lists/UnPDFParRessource.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/ProprietesImpression.h"
#include "print/lists/CellulesImpression.h"
#include "print/resources/LignesRessourcesImpression.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

std::string Coupe(const std::string& t, std::size_t n) { return t.substr(0, n); }

}  // namespace

std::string NomComposante(Cardinal ressource) {
  // Reading the component moves the resources' position, which callers such as AjouterGroupe rely
  // on while they walk a group, hence the guard over the whole function.
  TGardePosition garde(UniteRessources);
  if (!Ressources() || !XiLire(Ressources(), ressource)) return {};
  const Byte genre = Ressources()->Genre;
  const std::string nom = NomRessourceCourante();
  if (genre != GenrePartieTD && genre != GenrePartieOption) return nom;
  // Code and partition are taken while the component is still the record just read, before the
  // name of its class is looked up.
  const std::string code = CodeRessourceCourante();
  const Integer partition = Ressources()->Partition;
  const std::string classe = NomRessourceNumero(ClasseDeRessourceCourante());
  std::string texte = "<" + classe + "> ";
  if (genre == GenrePartieTD) texte += "<" + LibellePartition(partition) + "> ";
  return texte + code + " " + nom;
}

void AjusterLargeursComposantes(Extended& nom, Extended& effectif, Extended largeurImprimable) {
  // The sum is taken before either width changes, so both are scaled by the same factor: 120 and
  // 30 for a printable width of 100 give 80 and 20.
  const Extended somme = nom + effectif;
  if (somme <= 0 || somme <= largeurImprimable) return;
  nom = nom * largeurImprimable / somme;
  effectif = effectif * largeurImprimable / somme;
}

TConstructeurComposantes::TConstructeurComposantes(TTableLignes<TLigneComposantes>& lignes, Cardinal lignesParPage,
                                                   const TOptionsComposantes& options, TMesure mesurer)
    : lignes_(lignes), r_(lignesParPage), options_(options), mesurer_(std::move(mesurer)) {
  // Least widths, so that short texts still get a readable column: 20 letters for the name, 5
  // digits for the headcount. Without a measuring function both stay 0, which
  // AjusterLargeursComposantes leaves as they are.
  if (mesurer_) {
    LargeurNom = mesurer_(std::string(20, 'X'));
    LargeurEffectif = mesurer_(std::string(5, '0'));
  }
}

bool TConstructeurComposantes::DebutDePage() const { return lignes_.DebutDePage(r_); }

void TConstructeurComposantes::FinirPage() { lignes_.FinirPage(r_); }

// The width only ever grows, and each text is rounded up first: 41.2 against a width of 40 gives
// 42.
void TConstructeurComposantes::Mesurer(Extended& largeur, const std::string& texte) {
  if (mesurer_) largeur = std::max(largeur, Extended(std::ceil(mesurer_(texte))));
}

void TConstructeurComposantes::Entete(const std::string& nom, const std::string& infos) {
  TLigneComposantes& l = lignes_.Ajouter();
  l.Genre = LigneComposantesGroupe;
  l.Nom = Coupe(nom, 100);
  l.Infos = Coupe(infos, 100);
  // The heading counts towards the name column alone although it is drawn over both columns, so a
  // long heading widens the first one.
  Mesurer(LargeurNom, l.Nom + l.Infos);
}

// Writes the heading, then the components or the row saying there are none. With 40 rows a page,
// 39 rows already placed leave 1, less than the 2 needed, and the page is finished first; 38 leave
// 2 and the heading goes in. The test on r_ comes first because a page size of 0 can't be used in
// the modulo.
void TConstructeurComposantes::AjouterGroupe(Cardinal groupe, bool suivant) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || !XiLire(Ressources(), groupe)) return;
  // A heading never ends a page.
  if (r_ != 0 && !DebutDePage() && r_ - lignes_.Nombre() % r_ < 2) FinirPage();
  const TParametresUtilisateur* p = ParametresUtilisateur();
  const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
  const bool classe = p && p->Valeurs().NommageClasses[1] != 0;
  // Name and information are read before the walk over the members, because that walk moves the
  // current resource away from the group. They are kept in locals to be written again on each
  // continuation page.
  const std::string nom = NomAvecParente(options_.Code, partition, classe);
  std::string infos;
  if (options_.Occupation)
    infos = TraduireCle("SupConstOccupation1") + " : " + TexteOccupation(false, false);
  if (options_.Effectif) {
    if (!infos.empty()) infos += " - ";
    infos += TraduireCle("SupConstEffectif1") + " : " + TexteEffectifRessource();
  }
  // The components in the resources' first-index order.
  std::vector<std::pair<Cardinal, Cardinal>> membres;
  // Pairs of position and record number: sorting compares the position first and falls back on the
  // number, so the order doesn't depend on the order of the walk.
  PourChaqueMembreDuGroupeCourant([&] {
    const Cardinal m = UniteRessources.Courant();
    membres.emplace_back(XiPositionDeFiche(Ressources(), m, 1), m);
    return false;
  });
  std::sort(membres.begin(), membres.end());
  Entete(nom, infos);
  // A group without components gets a single row of text and no column headings.
  if (membres.empty()) {
    TLigneComposantes& l = lignes_.Ajouter();
    l.Genre = LigneComposantesAucune;
    l.Nom = Coupe(TraduireCle("EcrImpGroupePartiesAucuneComposante"), 100);
    Mesurer(LargeurNom, l.Nom);
  } else {
    lignes_.Ajouter().Genre = LigneComposantesEntetes;
    for (std::size_t k = 0; k < membres.size(); ++k) {
      const Cardinal m = membres[k].second;
      TLigneComposantes& l = lignes_.Ajouter();
      l.Genre = LigneComposantesComposante;
      l.Nom = Coupe(NomComposante(m), 100);
      {
        // Going to the component for its headcount is undone at the end of this block. If it can't
        // be read, the row stays with an empty headcount.
        TGardePosition position(UniteRessources);
        if (XiLire(Ressources(), m)) l.Effectif = Coupe(std::to_string(EffectifRessource()), 10);
      }
      Mesurer(LargeurNom, l.Nom);
      Mesurer(LargeurEffectif, l.Effectif);
      // Continued on the next page under its heading again.
      if (k + 1 < membres.size() && r_ != 0 && DebutDePage()) {
        // Repeated only when another component follows, so a table that ends exactly with its page
        // leaves no heading without rows. For a group of 45 components starting a page of 40 rows,
        // 2 heading rows and 38 components fill the first page, then 2 and 7 go on the next.
        Entete(nom + " " + TraduireCle("SupConstSuiteEntreParentheses"), infos);
        lignes_.Ajouter().Genre = LigneComposantesEntetes;
      }
    }
  }
  // Otherwise one blank row, a row left with its default kind, separates two groups. None is added
  // after the last group or at the top of a page.
  if (options_.UnParPage) FinirPage();
  else if (suivant && !DebutDePage()) lignes_.Ajouter();
}

namespace {

// The option groups, each the form's without parent (the print panel takes
// them), with their check boxes.
const TDescriptionControle kControlesGroupeParties[] = {
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, GroupBoxOption)), .Parent = kSansParent,
     .H = 48},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, CheckBoxUnRegroupParPage)),
     .Parent = "GroupBoxOption"},
    {.Genre = kGroupeOptions, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, GroupBoxInfosRegroup)),
     .Parent = kSansParent, .H = 88},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, CheckBoxRegroupEff)),
     .Parent = "GroupBoxInfosRegroup"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, CheckBoxRegroupOcc)),
     .Parent = "GroupBoxInfosRegroup"},
    {.Genre = kCaseOption, .Nom = SansNom(Q_MEMBRE(TFicheImpGroupeParties, CheckBoxRegroupCode)),
     .Parent = "GroupBoxInfosRegroup"},
};

}  // namespace

// --- the screen ------------------------------------------------------------------------------

TFicheImpGroupeParties::TFicheImpGroupeParties(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  // Counted before the panel is filled: with no group at all the screen carries a message saying
  // there is nothing to print.
  if (CompterRessourcesDeGenre(GenreGroupe, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
  QRVCLImprimante1->SetAffichagePDFUnDocumentParRessource(true);
  TControlesNommes controles{this};
  // The control members start null and are dereferenced just below, so the table has to be built
  // before the handlers are set.
  controles.Construire(kControlesGroupeParties);
  CheckBoxUnRegroupParPage->OnClick = [this](TObject*) { Options.UnParPage = CheckBoxUnRegroupParPage->Checked(); };
  CheckBoxRegroupCode->OnClick = [this](TObject*) { Options.Code = CheckBoxRegroupCode->Checked(); };
  CheckBoxRegroupOcc->OnClick = [this](TObject*) { Options.Occupation = CheckBoxRegroupOcc->Checked(); };
  CheckBoxRegroupEff->OnClick = [this](TObject*) { Options.Effectif = CheckBoxRegroupEff->Checked(); };
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxInfosRegroup, alTop);
  QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOption, alTop);
}

void TFicheImpGroupeParties::LireOptions() {
  TFicheImpressionListe::LireOptions();
  // Reset first, so that without stored properties the defaults of TOptionsComposantes apply. The
  // defaults given below are the same ones and should change together with them.
  Options = {};
  if (!FProprietes) return;
  Options.UnParPage = FProprietes->LireBooleen("AvecUnRegroupementParPage", false);
  Options.Code = FProprietes->LireBooleen("AvecCode", true);
  Options.Occupation = FProprietes->LireBooleen("AvecOcc", true);
  Options.Effectif = FProprietes->LireBooleen("AvecEff", true);
}

void TFicheImpGroupeParties::EcrireOptions() {
  TFicheImpressionListe::EcrireOptions();
  if (!FProprietes) return;
  // The keys must match those of LireOptions, otherwise a choice is written but never found again.
  props_imp::Ecrire(*FProprietes, "AvecCode", Options.Code);
  props_imp::Ecrire(*FProprietes, "AvecOcc", Options.Occupation);
  props_imp::Ecrire(*FProprietes, "AvecEff", Options.Effectif);
  props_imp::Ecrire(*FProprietes, "AvecUnRegroupementParPage", Options.UnParPage);
}

void TFicheImpGroupeParties::ApresMontrer() {
  GroupBoxOption->SetCaption(" " + TraduireCle("SupConstOption1") + " ");
  GroupBoxInfosRegroup->SetCaption(" " + TraduireCle("EcrImpGroupePartiesRegroupInfos") + " ");
  CheckBoxUnRegroupParPage->SetCaption(TraduireCle("EcrImpGroupePartiesUnRegroupParPage"));
  CheckBoxRegroupCode->SetCaption(TraduireCle("SupConstCode1"));
  CheckBoxRegroupOcc->SetCaption(TraduireCle("SupConstOccupation1"));
  CheckBoxRegroupEff->SetCaption(TraduireCle("SupConstEffectif1"));
  // Set without notification so that filling the boxes from Options doesn't run the click handlers
  // that write to Options.
  CheckBoxUnRegroupParPage->SetCheckedSansNotification(Options.UnParPage);
  CheckBoxRegroupCode->SetCheckedSansNotification(Options.Code);
  CheckBoxRegroupOcc->SetCheckedSansNotification(Options.Occupation);
  CheckBoxRegroupEff->SetCheckedSansNotification(Options.Effectif);
}

void TFicheImpGroupeParties::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  TEnsembleNumeros s;
  if (IAffichageListe* l = InfosListes[TypeListeGroupes].Liste) l->LireSelection(s);
  selection = 0;
  {
    TGardePosition garde(UniteRelationsRessources);
    // The selection holds relation numbers, not resources: each relation is read and counted only
    // if its second resource is a group. Two groups and three parts selected count as 2.
    for (Cardinal i = 0; i < s.NombreElements; ++i)
      if (RelationsRessources() && XiLire(RelationsRessources(), s.Elements[i]) &&
          RelationsRessources()->Genre2 == GenreGroupe)
        ++selection;
  }
  extraction = Cardinal(CompterRelations(GenreGroupe, 2));
  tout = Cardinal(CompterRelations(GenreGroupe, 1));
}

std::vector<Cardinal> TFicheImpGroupeParties::GroupesChoisis() const {
  // The selection is tested first, then "all"; any other state of the panel means the extraction.
  const Byte choix = QRVCLImprimante1->RessourceSelection() ? 1 : QRVCLImprimante1->RessourceTout() ? 3 : 2;
  std::vector<Cardinal> groupes;
  // The classes and parts the list shows under its groups are no groups.
  ParcourirLignesAImprimer(GenreGroupe, TypeListeGroupes, TrierListeGroupes, choix, [&] {
    if (Ressources()->Genre == GenreGroupe) groupes.push_back(UniteRessources.Courant());
  });
  return groupes;
}

void TFicheImpGroupeParties::Construire(const std::vector<Cardinal>& groupes) {
  // A new builder starts again from the least widths, but lignes_ isn't emptied here: a caller
  // that builds several times has to empty it in between.
  TConstructeurComposantes c(lignes_, QRVCLReport1.NombreLignesParPage, Options,
                             TMesureTextes(QRVCLReport1.FontName, QRVCLReport1.FontSize, {fsBold, fsItalic}));
  for (std::size_t i = 0; i < groupes.size(); ++i) c.AjouterGroupe(groupes[i], i + 1 < groupes.size());
  largeurNom_ = c.LargeurNom;
  largeurEffectif_ = c.LargeurEffectif;
}

Cardinal TFicheImpGroupeParties::Remplir() {
  Construire(GroupesChoisis());
  return lignes_.Nombre();
}

void TFicheImpGroupeParties::DefinirColonnes(TQRVCLBande& bande) {
  // Scaled copies: the stored widths stay as measured, so defining the columns again starts from
  // the same values.
  Extended nom = largeurNom_, effectif = largeurEffectif_;
  AjusterLargeursComposantes(nom, effectif, QRVCLReport1.LargeurDisponible);
  for (Integer colonne = 1; colonne <= 2; ++colonne) {
    const bool premiere = colonne == 1;
    // The column's side is captured by value, since the function runs when cells are drawn, after
    // this loop has ended.
    bande.AjouterColonne(premiere ? nom : effectif, [this, premiere](TQRVCLBande& b, Integer, TEtatLigne& e,
                                                                     TCanvas* c, TRect& r) {
      if (e.EstLigneFixe || !e.LigneLue) return;
      const TLigneComposantes& l = lignes_.Courante();
      switch (l.Genre) {
        case LigneComposantesGroupe: {
          // The first column draws the heading over both, so the second must not paint or it would
          // cover the text.
          if (!premiere) return;
          TRect z = r;
          b.EtendueColonnes(z, 1, 2);
          b.FondCellule(c, z, clWhite, true);
          b.CouleurTexte(c, clBlack, TFontStyles{fsBold});
          // Tested on Options and not on the row, so these two options must be the same when
          // drawing as when the rows were built.
          const bool infos = Options.Occupation || Options.Effectif;
          TQRVCLBande::EcrireTexte(c, z, infos ? l.Nom + " - " + l.Infos : l.Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                   false, "");
          return;
        }
        case LigneComposantesEntetes:
          b.EcrireCellule(c, r, TraduireCle(premiere ? "SupConstComposante1" : "SupConstEffectif1"),
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE, CotesCellule, clSilver, TFontStyles{fsBold}, clBlack,
                          true);
          return;
        case LigneComposantesComposante:
          EcrireCelluleTexte(b, c, r, premiere ? l.Nom : l.Effectif, premiere ? DT_LEFT : DT_RIGHT);
          return;
        case LigneComposantesAucune:
          if (premiere)
            b.EcrireCellule(c, r, l.Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, clWhite, TFontStyles{}, clBlack, true);
          return;
        // Blank rows end here and leave the paper untouched.
        default: return;
      }
    });
  }
}

void TFicheImpGroupeParties::ClickButton(Cardinal bouton) {
  if (!UnPDFParRessourceDemande(*QRVCLImprimante1, bouton)) return TFicheImpressionListe::ClickButton(bouton);
  // One group a page for the run only; only the groups give files.
  const TOptionsComposantes avant = Options;
  Options.UnParPage = true;
  Regler();
  if (!VerifierEspaceImpression(QRVCLReport1)) {
    Options = avant;
    return;
  }
  // The groups are listed once, before the run. For each one the rows are emptied and rebuilt with
  // that group alone, and the count returned tells how many rows its document has.
  const bool fait = ImprimerPDFDesRessources(QRVCLReport1, GroupesChoisis(), [&](Cardinal g) {
    lignes_.Vider();
    Construire({g});
    return lignes_.Nombre();
  });
  lignes_.Vider();
  // Restored before closing, so the page option forced for this run doesn't remain in the options
  // EcrireOptions writes. A run that reports failure leaves the screen open.
  Options = avant;
  if (fait) Close();
}
