// The rows of the cumulated course list: for each printed resource, the
// lines of its courses as the courses-of-a-resource display computes them
// (ConstruireCoursDeRessources: levels 0 resource to 4 lesson, hours,
// weighted and expected hours, gaps), one row per line shown at the
// options' level, with the component detail of a teacher's or group's
// lines after them. In the runs of a mailing a teacher takes part as the
// e-mail options say (TOptionsEmail::EstConcernee); any other resource in
// every run. Nothing is computed twice: the rows read that table's
// lines and column texts. Logic only, no widget.
#pragma once

#include <string>

#include "platform/Colors.h"
#include "print/modele/ConstructeurImpression.h"

struct TLigneCumul {
  Cardinal NumeroLigne = 0;
  Cardinal Niveau = 0;   // 0 resource, 1 type or family, 2 subject, 3 course, 4 lesson
  Byte GenreLigne = 0;   // 0 blank, 1 course line, 2 group of the component detail, 3 line ending a resource or page
  Byte EtatCours = 0;
  Integer Ferie = 0;     // 255 on a public holiday
  TColor CouleurType = clWhite;
  Byte NouvelleRessource = 0;
  Byte HorsDecompte = 0;
  Byte Alerte = 0;
  std::string NomRessourceEntete;         // 255, teachers
  std::string TexteRessource;             // 255
  std::string TexteAutresRessources;      // 255
  std::string TexteSalles;                // 100
  std::string TexteMatiere;               // 100
  std::string TexteType;                  // 100
  std::string TexteDate;                  // 50
  std::string TexteDuree;                 // 30
  std::string TexteEcartPonderation;      // 30, teachers
  std::string TexteTotal;                 // 30, teachers
  std::string TexteApport;                // 30, teachers and diplomas
  std::string TexteEcart;                 // 30, teachers and diplomas
  std::string TexteComposanteEnseignant;  // 255
  std::string TexteComposanteGroupe;      // 255
};

class TConstructeurImpressionCumul : public TConstructeurLignes<TLigneCumul> {
 public:
  TConstructeurImpressionCumul(TGenreImpCours genre, TOptionsCumul& options)
      : TConstructeurLignes(genre), Options(options) {}

  TOptionsCumul& Options;
  // 1 sub-families of subjects in place of types.
  Byte ModeFamille = 0;

  void Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources, Cardinal lignesParPage) override;

 protected:
  TLigneCumul LigneVide() const override;
};
