// A fake grid source for the grid printable's tests: grids of courses in
// columns 0 to n - 1 of ten one-hour slots (labels "8h00" ... "18h00"),
// each grid belonging to a resource, and a printable that records where
// each grid went and writes its title.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "print/grids/ImprimableGrille.h"

namespace grilles_essai {


struct CoursEssai {
  Integer colonne;
  Cardinal debut, duree;
  std::string texte;
};
struct GrilleEssai {
  Integer ressource;
  std::vector<CoursEssai> cours;
};

class CoordsEssai : public TCoordsUtilesGrille {
 public:
  explicit CoordsEssai(Cardinal parJour = 0) : TCoordsUtilesGrille(parJour) {}
  Integer Colonnes = 5;
  // The positions whose start label is printed (empty: all of them).
  std::vector<Cardinal> Marques;
  void ColonnesUtiles(const TOptionsImprimableGrille&, std::vector<Integer>& c) override {
    c.clear();
    for (Integer i = 0; i < Colonnes; ++i) c.push_back(i);
  }
  std::string LibelleHoraire(Integer genre, Cardinal position, bool force) override {
    if (!force && genre == LibelleFinCreneau) return "";
    if (!force && !Marques.empty() && std::find(Marques.begin(), Marques.end(), position) == Marques.end()) return "";
    return std::to_string(8 + position + (genre == LibelleFinCreneau ? 1 : 0)) + "h00";
  }
  std::string LibelleJourGrille(Integer jour, bool) override { return "J" + std::to_string(jour); }
  std::string LibelleComplementaire(Integer heure) override { return std::to_string(heure); }
};

class Cours : public TCoursDansGrille {
 public:
  Cours(const GrilleEssai* g, Integer colonnes, const std::vector<Cardinal>& marques = {}, Cardinal parJour = 0)
      : TCoursDansGrille(std::make_unique<CoordsEssai>(parJour)), g_(g) {
    static_cast<CoordsEssai&>(Coords()).Colonnes = colonnes;
    static_cast<CoordsEssai&>(Coords()).Marques = marques;
  }
  void Initialiser(const TOptionsImprimableGrille&, bool) override {
    Cardinal n = 1;
    for (const CoursEssai& c : g_->cours) {
      TCoursGrille k;
      k.Cours = n++;
      k.Colonne = c.colonne;
      k.Debut = c.debut;
      k.Duree = c.duree;
      AjouterCours(k);
    }
  }
  void CouleursCours(const TOptionsImprimableGrille&, Integer& fond, Integer& texte) override {
    fond = 0xFFFFFF;
    texte = 0;
  }
  void TexteCours(const TOptionsImprimableGrille&, TypeInfosCours& infos) override {
    // Pieces separated by "|": the first in bold, the others after " - ".
    const std::string& t = g_->cours.at(NumeroCours() - 1).texte;
    infos.clear();
    std::size_t debut = 0;
    while (true) {
      std::size_t fin = t.find('|', debut);
      infos.push_back({t.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut),
                       Byte(infos.empty() ? StyleGras : 0), Byte(infos.empty() ? InfoNouvelleLigne : InfoSuiteTiret)});
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
  }

 private:
  const GrilleEssai* g_;
};

class Source : public TSourcesGrilles {
 public:
  explicit Source(std::vector<GrilleEssai> grilles) : grilles_(std::move(grilles)) {}
  Integer Colonnes = 5;
  std::string TitreImpose;  // the title of every grid when not empty
  std::vector<Cardinal> Marques;  // the positions with a printed start label (empty: all)
  Cardinal CreneauxParJour = 0;   // rows carry days when not 0
  Integer Preparer(const TOptionsImprimableGrille&) override {
    i_ = 0;
    return Integer(grilles_.size());
  }
  void Vider() override {}
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille&) override {
    return std::make_unique<Cours>(&grilles_.at(i_), Colonnes, Marques, CreneauxParJour);
  }
  Integer GrilleCourante() override { return Integer(i_) + 1; }
  bool FinGrilles() override { return i_ >= grilles_.size(); }
  void GrilleSuivante() override { ++i_; }
  void AllerAGrille(Integer cle) override { i_ = std::size_t(cle - 1); }
  bool ChangementRessource() override {
    return i_ > 0 && i_ < grilles_.size() && grilles_[i_].ressource != grilles_[i_ - 1].ressource;
  }
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                     TCoordsUtilesGrille&) override {
    return nullptr;
  }
  std::string MentionJour(Integer, Integer, const TOptionsImprimableGrille&) override { return ""; }
  std::string LibelleJour(Integer colonne, bool long_, const TOptionsImprimableGrille&) override {
    return (long_ ? "Jour " : "J") + std::to_string(colonne);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, Integer, bool) override {
    return TitreImpose.empty() ? "Grille " + std::to_string(i_ + 1) : TitreImpose;
  }
  void NoterPageGrille(Integer) override {}

 private:
  std::vector<GrilleEssai> grilles_;
  std::size_t i_ = 0;
};

// Records the page and rectangle of every grid block.
class Imprimable : public TImprimableGrille {
 public:
  using TImprimableGrille::TImprimableGrille;
  std::vector<std::pair<Integer, TRect>> Blocs;
  std::vector<Integer> Grilles;
  void ImprimerTitreGrille(TBlocImpression& bloc) override {
    if (Blocs.empty() || Blocs.back().second != bloc.Rect || Blocs.back().first != Rapport()->NombrePages() ||
        Grilles.back() != Source().GrilleCourante()) {
      Blocs.push_back({Rapport()->NombrePages(), bloc.Rect});
      Grilles.push_back(Source().GrilleCourante());
    }
    bloc.Canevas->Font()->SetHeight(-12);
    EcrireTexte(bloc.Canevas, bloc.RectangleLignes(0, 0, 1, -1), Source().TitreGrille(OptionsGrille(), 0, false),
                AlignementCentre, 2, true);
    bloc.HauteurLigne = 20;
    bloc.AvancerLignes(1, false);
  }
};

// A course text that never fits a cell: a footnote of one line of its own.
inline std::string Long(char c) { return std::string(200, c); }

}  // namespace grilles_essai
