/*
 * Sets controls of the print screens while their event handler is moved aside, carries shared
 * print options into a list report and its folder back, and turns resource counts into short
 * texts. The relation functions work as a pair over one module-wide copy: saving fills it,
 * restoring consumes it, so the save has to come first. For the panel, the counts are gathered
 * into arrays indexed by resource kind, each array becomes a joined text, and the panel receives
 * the three results. Print options and user settings are looked up at each call and may be absent,
 * in which case their values are left alone.
 */
#include "print/framework/ImpressionUtil.h"

#include <memory>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/EtatListe.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/OptionsImpressionCommun.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"

const char* const PrefixeTitreRapportListe = "Zendrovalique";

namespace {

// Detaches an event for its lifetime.
template <class Evenement>
class TSansEvenement {
 public:
  // std::exchange leaves an empty handler in the control, so a change made meanwhile finds nothing
  // to call. Only a reference to the event is kept: the control must outlive the guard, and a
  // handler assigned during that time is overwritten when the old one returns.
  explicit TSansEvenement(Evenement& e) : evenement_(e), garde_(std::exchange(e, Evenement())) {}
  ~TSansEvenement() { evenement_ = std::move(garde_); }
  TSansEvenement(const TSansEvenement&) = delete;
  TSansEvenement& operator=(const TSansEvenement&) = delete;

 private:
  Evenement& evenement_;
  Evenement garde_;
};

// The copy of the relations made by SauverRelationsRessources.
std::unique_ptr<std::vector<TFicheRelationRessource>> CopieRelations;

}  // namespace

void CocherSansEvenement(TQSCustomCheckBox* caseACocher, bool coche) {
  if (!caseACocher) return;
  TSansEvenement garde(caseACocher->OnClick);
  caseACocher->SetCheckedSansNotification(coche);
}

void CocherBoutonRadioSansEvenement(TQSCustomRadioButton* bouton, bool coche) {
  if (!bouton) return;
  TSansEvenement garde(bouton->OnClick);
  bouton->SetChecked(coche);
}

// A missing box counts as unchecked, and so does a state other than cbChecked.
bool EstCoche(const TQSCustomCheckBox* caseACocher) { return caseACocher && caseACocher->State() == cbChecked; }

void RemplirMemoSansEvenement(TMemo* memo, const std::vector<std::string>& lignes) {
  if (!memo) return;
  // One guard spans the clearing and all the additions, so OnChange does not see the half-filled
  // memo either.
  TSansEvenement garde(memo->OnChange);
  memo->Clear();
  for (const std::string& l : lignes) memo->Lines()->Add(l);
}

void TexteMemoSansEvenement(TMemo* memo, const std::string& texte) {
  if (!memo) return;
  TSansEvenement garde(memo->OnChange);
  memo->Clear();
  memo->SetText(texte);
}

void InitialiserRapportListe(TQSSkinImprimante& panneau, TEtatListe& rapport) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) panneau.SetA_NomEtablissement(p->NomEtablissementImpression());
  rapport.PrefixeTitre = PrefixeTitreRapportListe;
  if (TOptionsImpressionCommun* c = OptionsCommunesProgramme()) {
    rapport.DeclencherAlerte = c->AlerteDeclencher;
    rapport.LimiteAlerte = c->AlerteLimite;
    rapport.DossierPDF = c->Repertoire;
  }
}

// Only the folder travels back; the alert settings that InitialiserRapportListe copied into the
// report stay there.
void MemoriserDossierPDF(const TEtatListe& rapport) {
  if (TOptionsImpressionCommun* c = OptionsCommunesProgramme()) c->Repertoire = rapport.DossierPDF;
}

void SauverRelationsRessources() {
  // Filled locally first: if reading a relation raises, the earlier copy is still in place.
  // Without a relations unit the result is an empty copy, not a null one, and restoring it changes
  // nothing.
  auto copie = std::make_unique<std::vector<TFicheRelationRessource>>();
  if (UniteRelationsRessources.Existe())
    UniteRelationsRessources.PourChaque([&] {
      copie->push_back(*RelationsRessources());
      return false;
    });
  CopieRelations = std::move(copie);
}

void RestaurerRelationsRessources() {
  if (!CopieRelations) return;
  // Taking the copy out of the module variable first means it is freed on every way out, and a
  // second restore does nothing. As there is a single copy, guards must not be nested: the inner
  // one would replace the outer one's copy and use it up.
  const std::unique_ptr<std::vector<TFicheRelationRessource>> copie = std::move(CopieRelations);
  if (!UniteRelationsRessources.Existe()) return;
  std::size_t i = 0;
  UniteRelationsRessources.PourChaque([&] {
    if (i < copie->size()) {
      TFicheRelationRessource& f = *RelationsRessources();
      // The record's own address has to survive the assignment of the whole structure, which would
      // otherwise bring back the one held at the time of the save. Since f refers to the current
      // record, it must be complete before Modifier is called.
      const Integer adresse = f.Adresse;
      f = (*copie)[i];
      f.Adresse = adresse;
      UniteRelationsRessources.Modifier();
    }
    // Matching goes by position in the walk, not by content. With 3 copies and 5 relations now,
    // positions 0 to 2 are written back and 3 and 4 stay as they are.
    ++i;
    return false;
  });
}

// Only a count of exactly 1 gives the singular. Kind 3 has one text for both.
std::string LibelleGenreRessource(Integer genre, Integer nombre) {
  const bool un = nombre == 1;
  switch (genre) {
    case 1: return TraduireCle(un ? "SupConstRegroupement" : "SupConstRegroupements");
    case 2: return TraduireCle(un ? "SupConstDiplome1" : "SupConstDiplomes1");
    case 3: return TraduireCle("SupConstTd2");
    case 4: return TraduireCle(un ? "SupConstOption2" : "SupConstOptions2");
    default: return "";
  }
}

std::string TexteNombreGenre(Integer nombre, Integer genre) {
  if (nombre == 0) return "";
  return std::to_string(nombre) + " " + LibelleGenreRessource(genre, nombre);
}

void JoindreTextes(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                   std::string& resultat) {
  // The result is emptied before the inputs are read, so it must not be one of them. For " x ",
  // "", "y" and a blank text it ends as "x - y".
  resultat.clear();
  for (const std::string* t : {&a, &b, &c, &d}) {
    const std::string s = Trim(*t);
    if (s.empty()) continue;
    if (!resultat.empty()) resultat += " - ";
    resultat += s;
  }
}

std::string TexteDetailRessources(const Integer (&nombres)[5], bool avecGroupes) {
  std::string texte;
  // Groups left out are passed as an empty text, which is dropped like a zero count, so no stray
  // separator appears.
  JoindreTextes(avecGroupes ? TexteNombreGenre(nombres[GenreGroupe], GenreGroupe) : std::string(),
                TexteNombreGenre(nombres[GenreClasse], GenreClasse),
                TexteNombreGenre(nombres[GenrePartieTD], GenrePartieTD),
                TexteNombreGenre(nombres[GenrePartieOption], GenrePartieOption), texte);
  return texte;
}

void CalculerDetailRessources(TQSSkinImprimante& panneau, bool avecGroupes) {
  if (!panneau.B_DetailRessources()) return;
  const Byte premier = avecGroupes ? Byte(GenreGroupe) : Byte(GenreClasse);
  Integer selection[5] = {}, extraction[5] = {}, tout[5] = {};
  TEnsembleNumeros lignes;
  // When no list is registered for this kind of row, lignes simply stays empty.
  if (IAffichageListe* l = InfosListes[std::size_t(avecGroupes ? TypeListeGroupes : TypeListeClasses)].Liste)
    l->LireSelection(lignes);
  // Starting at the classes leaves the groups' slot at 0 when groups are not wanted. The arrays
  // have five slots because the kind, 1 to 4, is the index; slot 0 is unused.
  for (Byte genre = premier; genre <= GenrePartieOption; ++genre) {
    selection[genre] = CompterRelationsDeGenreDansListe(genre, lignes);
    if (avecGroupes) {
      // The members of the groups. A TD or option part counts once: no
      // repetition of the parts is held by the data.
      extraction[genre] = CompterRelations(genre, 2);
      tout[genre] = CompterRelations(genre, 1);
    } else {
      // The classes list's rows: the classes and their parts.
      extraction[genre] = CompterRessourcesDeGenre(genre, 2);
      tout[genre] = CompterRessourcesDeGenre(genre, 1);
    }
  }
  panneau.SetDetailSelection(TexteDetailRessources(selection, avecGroupes));
  panneau.SetDetailExtraction(TexteDetailRessources(extraction, avecGroupes));
  panneau.SetDetailTout(TexteDetailRessources(tout, avecGroupes));
}
