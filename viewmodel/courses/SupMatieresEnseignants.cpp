/*
 * Presents subject lines under headings that can be opened and closed, grouped by code initial,
 * name initial or subfamily. Headings live in the same list as the subject lines and are told
 * apart by Matiere being 0; they are thrown away and rebuilt when the criterion or the filter
 * changes. What is displayed is computed afresh on each request from the Montre and Filtre flags.
 * Clicks on a subject go through to the caller's own lines, which must outlive this object and
 * keep their positions.
 */
#include "viewmodel/courses/SupMatieresEnseignants.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"

// -1 sorts by name, 0 by code, and another value is the record number of a family. It is shared by
// all instances, and FiltrerExtraits rebuilds with it.
Integer CritereMatieresEnseignant = 0;

namespace {

std::string Court(const std::string& t) { return t.substr(0, 255); }

// Leaves both texts as they were when the record cannot be copied; the caller here passes empty
// ones.
void CodeEtNom(Cardinal matiere, std::string& code, std::string& nom) {
  TFicheMatiere f{};
  if (!TableMatieres() || !XiCopierFiche(TableMatieres(), matiere, &f)) return;
  code = LireChaineCourte(f.Code, 16);
  nom = LireChaineCourte(f.Nom, 30);
}

std::string NomDeFamille(Cardinal famille) {
  TFicheFamille f{};
  return Familles() && XiCopierFiche(Familles(), famille, &f) ? LireChaineCourte(f.Nom, 13) : std::string();
}

std::string NomDeSousFamille(Cardinal famille, Cardinal matiere) {
  if (!RelationsFamille() || !SousFamilles()) return {};
  const Cardinal s = SousFamilleDElement(famille, matiere);
  TFicheSousFamille f{};
  return s && XiCopierFiche(SousFamilles(), s, &f) ? LireChaineCourte(f.Nom, 13) : std::string();
}

}  // namespace

TRubriquesMatieres::TRubriquesMatieres(std::vector<TLigneMatiereEnseignants>& lignes) : source_(lignes) {
  for (std::size_t i = 0; i < source_.size(); ++i) {
    if (source_[i].Matiere == 0) continue;
    TLigneRubriqueMatiere l;
    l.Matiere = source_[i].Matiere;
    l.Source = i;
    lignes_.push_back(l);
  }
}

// Code "MAT1" and name "Maths" under criterion 0 give the sort text "MAT1 Maths" and the heading
// "M". The heading text begins the sort text, which places it ahead of its lines.
void TRubriquesMatieres::AjouterRubrique(TLigneRubriqueMatiere& l, Integer critere) {
  std::string code, nom;
  CodeEtNom(l.Matiere, code, nom);
  std::string rubrique;
  if (critere == -1) {
    l.TexteTri = nom + " " + code;
    rubrique = nom.substr(0, 1);
  } else if (critere == 0) {
    if (code.empty()) {
      l.TexteTri = "... " + nom;
      rubrique = "...";
    } else {
      l.TexteTri = code + " " + nom;
      rubrique = code.substr(0, 1);
    }
  } else {
    std::string s = NomDeSousFamille(Cardinal(critere), l.Matiere);
    // A subject without a subfamily gets a blank heading, so it can still be opened from a row.
    if (s.empty()) s = " ";
    l.TexteTri = s + " " + nom + " " + code;
    rubrique = s;
  }
  l.TexteTri = Court(l.TexteTri);
  l.Rubrique = Court(rubrique);
  const bool existe = std::any_of(lignes_.begin(), lignes_.end(), [&](const TLigneRubriqueMatiere& r) {
    return r.Matiere == 0 && r.TexteTri == l.Rubrique;
  });
  if (existe) return;
  TLigneRubriqueMatiere r;
  r.Montre = true;
  r.TexteTri = l.Rubrique;
  // Must stay the last step: `l` refers into lignes_, and push_back may move the vector's
  // contents.
  lignes_.push_back(r);
}

void TRubriquesMatieres::ReconstruireRubriques(Integer critere) {
  lignes_.erase(std::remove_if(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Matiere == 0; }),
                lignes_.end());
  // The count is taken before headings are appended, so the loop visits subject lines only.
  // Indexes are used because appending can invalidate iterators.
  const std::size_t n = lignes_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (lignes_[i].Filtre) AjouterRubrique(lignes_[i], critere);
}

void TRubriquesMatieres::ChangerCritere(Integer critere) {
  CritereMatieresEnseignant = critere;
  // A new criterion closes every group: only headings remain shown.
  for (TLigneRubriqueMatiere& l : lignes_) l.Montre = l.Matiere == 0;
  ReconstruireRubriques(critere);
}

// Unlike ChangerCritere, this keeps Montre, so open groups stay open. Headings are made from
// filtered-in lines only, so none is left without a subject.
void TRubriquesMatieres::FiltrerExtraits(bool extraitsSeulement) {
  extraits_ = extraitsSeulement;
  for (TLigneRubriqueMatiere& l : lignes_)
    if (l.Matiere != 0) l.Filtre = !extraitsSeulement || source_[l.Source].Montre;
  ReconstruireRubriques(CritereMatieresEnseignant);
}

namespace {

// The pointers lead into `lignes` and hold only until that list changes.
std::vector<const TLigneRubriqueMatiere*> Affichees(const std::vector<TLigneRubriqueMatiere>& lignes) {
  std::vector<const TLigneRubriqueMatiere*> v;
  for (const TLigneRubriqueMatiere& l : lignes)
    if (l.Montre && l.Filtre) v.push_back(&l);
  std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return AnsiCompareText(a->TexteTri, b->TexteTri) < 0; });
  return v;
}

}  // namespace

Cardinal TRubriquesMatieres::NombreLignes() const { return Cardinal(Affichees(lignes_).size()); }

// Ranks start at 1; 0 or a rank past the end gives null.
const TLigneRubriqueMatiere* TRubriquesMatieres::LigneAffichee(Cardinal rang) const {
  const auto v = Affichees(lignes_);
  return rang >= 1 && rang <= v.size() ? v[rang - 1] : nullptr;
}

TLigneMatiereEnseignants* TRubriquesMatieres::Source(const TLigneRubriqueMatiere& l) const {
  return l.Matiere != 0 && l.Source < source_.size() ? &source_[l.Source] : nullptr;
}

bool TRubriquesMatieres::Cliquer(Cardinal rang) {
  const TLigneRubriqueMatiere* l = LigneAffichee(rang);
  if (!l) return false;
  if (l->Matiere != 0) {
    BasculerLigneMatiereEnseignant(source_[l->Source]);
    return true;
  }
  const std::string rubrique = l->TexteTri;
  bool ouverte = false;
  // One displayed line is enough for the group to count as open, and the click then closes it.
  for (const TLigneRubriqueMatiere& m : lignes_)
    if (m.Matiere != 0 && m.Filtre && m.Rubrique == rubrique && m.Montre) ouverte = true;
  // Filtered-out lines change too, so they match their group when the filter is lifted.
  for (TLigneRubriqueMatiere& m : lignes_)
    if (m.Matiere != 0 && m.Rubrique == rubrique) m.Montre = !ouverte;
  return true;
}

// The number of each item is the criterion value that ChangerCritere expects.
std::vector<std::pair<Integer, std::string>> TRubriquesMatieres::MenuTri() {
  std::vector<std::pair<Integer, std::string>> items = {{0, TraduireCle("EcrSelecCode")},
                                                        {-1, TraduireCle("EcrSelecNom")}};
  if (Familles())
    PourChaqueFamilleDeGenre(GF_Matiere, [&] {
      items.emplace_back(Integer(XiNumeroCourant(Familles())), "- " + NomFamille().substr(0, 15));
      return false;
    });
  return items;
}

std::string TRubriquesMatieres::TexteCritere(Integer critere) {
  if (critere == 0) return TraduireCle("EcrSelecCode2");
  if (critere == -1) return TraduireCle("EcrSelecNom2");
  return NomDeFamille(Cardinal(critere));
}
