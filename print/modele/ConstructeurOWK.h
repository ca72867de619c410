// The rows of the timetable written as a list: for each printed resource
// (on pages of its own) its entries (TListeCours) under headings, a subject
// or a run of dates, each entry followed by the rows its resources need,
// and the components of groups. A page that begins inside a heading
// repeats it as a continuation. Logic only, no widget.
//
// Kinds of row (GenreLigne): 0 blank, 1 heading, 2 heading inside a
// composite list, 3 course entry, 4 resource row of an entry, 5 component
// row.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "print/modele/ConstructeurImpression.h"
#include "print/modele/ListeCours.h"

struct TLigneOWK {
  Cardinal NumeroLigne = 0;
  Cardinal LignesSupplementaires = 0;  // an entry: the resource rows after it
  Cardinal PageRessource = 0;          // counted from the resource's first page
  Cardinal RessourceLigne = 0;         // the printed resource
  Byte GenreLigne = 0;
  Byte EtatCours = 2;
  TypeDomaineHebdomadaire SemainesLigne{};
  Byte JourLigne = 1;  // a placed course's day, 1 the week's first
  Cardinal PlaceLigne = 0;
  Cardinal DureeLigne = 0;
  std::string TexteHoraire;      // 255
  std::string TexteMatiere;      // 30
  std::string TextePersonnes;    // 255
  std::string TexteEnTete;       // 255
  std::string TexteSalles;       // 255
  std::string TexteSites;        // 255
  std::string TextePonderation;  // 255
  std::string TexteMemo;         // 255
  std::string TexteType;         // 13
  Cardinal DestinataireEtudiant = 0;
  Cardinal DestinataireEnseignant = 0;
};

class TConstructeurImpressionOWK : public TConstructeurLignes<TLigneOWK> {
 public:
  TConstructeurImpressionOWK(TGenreImpCours genre, TOptionsOWK& options)
      : TConstructeurLignes(genre), Options(options) {}

  TOptionsOWK& Options;

  void Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources, Cardinal lignesParPage) override;
  // The rows of one resource, its copy printed to the attention of a
  // teacher or a student (0: nobody); nothing for an empty list.
  void ConstruireRessource(Cardinal ressource, Cardinal enseignant = 0, Cardinal etudiant = 0);
  // A diploma in the printed part of a mailing: one copy of its list for
  // each of its teachers, then of its students, to mail that must be
  // printed (mode 1: those without address; mode 2: all).
  void AjouterCopiesDestinataires(Cardinal ressource);
  // From row `depuis` on, the largest PageRessource of the resource's rows.
  Cardinal NombrePagesRessource(Cardinal ressource, Cardinal depuis) const;

 protected:
  TLigneOWK LigneVide() const override;

 private:
  struct TContexte;
  void AjouterEntree(TContexte& c);
  void AjouterEnTete(TContexte& c, bool nouveau);
  TLigneOWK& AjouterTete(TContexte& c, TLigneOWK ligne);
  std::string TexteDatesEnTete(const TContexte& c) const;
  void AjouterLignesComposantesEnseignant(TContexte& c);
  void AjouterLigneComposantesGroupe(TContexte& c);
};
