// The frame of a printed grid: column labels, hour labels, rows and
// columns, ruling, mentions and the no-course message, with hours in rows
// or in columns. The frame leaves the block with line 0 at the grid's first
// row (or tranche) and the line height of one row, so that the courses are
// placed by their row and column indexes.
#include <algorithm>

#include "framework/Traduction.h"
#include "print/framework/ImpressionDessin.h"
#include "print/grids/ImprimableGrille.h"
#include "print/options/UnitesImpression.h"

namespace {

constexpr Byte kTousCotes = CadreHaut | CadreBas | CadreGauche | CadreDroite;

// A framed tranche label keeps 0.2 mm (at least a pixel) from its cell's
// outer side; its side column is widened by as much.
Integer RetraitTrancheEncadree(const TOptionsImprimableGrille& o) {
  if (!o.RenduGrille.EncadrerTranches) return 0;
  return std::max<Integer>(ConvertisseurUnitesImp().CentimetresVersPixelsX(0.02), 1);
}

class GardeTrait {
 public:
  explicit GardeTrait(TCanvas* c) : c_(c), largeur_(c->Pen()->Width()) { police_.Assign(*c->Font()); }
  ~GardeTrait() {
    c_->Pen()->SetWidth(largeur_);
    c_->Font()->Assign(police_);
  }
  GardeTrait(const GardeTrait&) = delete;
  GardeTrait& operator=(const GardeTrait&) = delete;

 private:
  TCanvas* c_;
  Integer largeur_;
  TFont police_;
};

// The runs of rows of the hour ruler, one per hour (cut at each whole
// hour), or one over all R rows without a slots-per-hour count H:
// f(first, last, whole, hour), whole when the run spans H rows, hour the
// number of the hour it is labelled with (a whole run starting on an hour),
// else -1.
template <class F>
void PourChaqueHeureRegle(const TCoordsUtilesGrille& coords, Integer R, Cardinal H, F f) {
  Integer debut = 0;
  while (debut < R) {
    Integer fin = R - 1;
    if (H > 0) {
      fin = debut;
      while (fin + 1 < R && coords.CreneauLigne(fin + 1) % H != 0 && fin + 1 - debut < Integer(H)) ++fin;
    }
    const bool entiere = H > 0 && fin - debut + 1 == Integer(H);
    const Integer heure =
        entiere && coords.CreneauLigne(debut) % H == 0 ? Integer(coords.CreneauLigne(debut) / H) : Integer(-1);
    f(debut, fin, entiere, heure);
    debut = fin + 1;
  }
}

}  // namespace

Integer NiveauxLibellesHoraires(const std::vector<TMesureSegmentHoraire>& segments, Integer hauteur, Integer maximum) {
  maximum = std::max<Integer>(maximum, 1);
  Integer n = 1, r = 1;
  for (const TMesureSegmentHoraire& s : segments) {
    if (n >= maximum) break;
    const bool debut = s.LargeurDebut >= 0;
    if (s.LargeurFin < 0) {
      if (debut && s.LargeurDebut > s.Largeur) n = std::max(n, ++r);
      else r = 1;
    } else {
      if (debut && s.LargeurDebut + s.LargeurFin >= s.Largeur && 2 * s.HauteurDebut >= hauteur * (n - r + 1) / n)
        n = std::max(n, r + 1);
      r = 1;
    }
  }
  return std::min(n, maximum);
}

Integer HauteurLigneNiveaux(Integer ligne, Integer niveaux, Integer hauteurX, Integer espacement, Integer marges,
                            Integer hauteurBloc) {
  Integer h = ligne;
  while (niveaux * hauteurX + (niveaux - 1) * espacement > h - marges) {
    h += std::max<Integer>(h / 10, 1);
    if (h > hauteurBloc / 3) break;
  }
  return h;
}

void TImprimableGrille::MessageAucunCours(TBlocImpression& bloc, const TRect& cellule, bool vertical) {
  TCanvas* c = bloc.Canevas;
  GardeTrait garde(c);
  TRect r = cellule;
  ReduireRectangle(r, 0.9);
  c->Font()->SetColor(clSilver);
  c->Font()->SetHeight(-5000);
  const std::string texte = TraduireCle("ImprimableGrilleAucunCours");
  if (vertical) TDessinImp::EcrireTexteVerticalAjuste(c, r, texte, 1, AlignementCentre, 2, false);
  else TDessinImp::EcrireTexteAjuste(c, r, texte, 1, AlignementCentre, 2, false);
}

// Lines between the columns (or tranche rows) always; between hour rows
// (or hour columns) the first and last, and the inner ones on whole hours
// when the background is ruled.
void TImprimableGrille::Regler(TBlocImpression& bloc, TCoordsUtilesGrille& coords, bool horairesEnLignes,
                               Integer lignes, Integer colonnes) {
  TCanvas* c = bloc.Canevas;
  const TRenduGrille& rg = OptionsGrille().RenduGrille;
  const Cardinal parHeure = rg.CreneauxParHeure;
  const Integer gauche = bloc.Left() + colonnes_.PositionColonne(1);
  const Integer droite = bloc.Left() + colonnes_.PositionColonne(colonnes + 1);
  const Integer haut = bloc.RectangleLignes(0, 0, 1, -1).Top;
  const Integer bas = bloc.RectangleLignes(lignes, 0, 1, -1).Top;
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  // Hours in rows: the horizontal lines follow the hours; hours in
  // columns: the vertical ones do.
  auto horaire = [&](Integer i, Integer n) {
    if (i == 0 || i == n) return true;
    // No whole hour without a slots-per-hour count: no inner line.
    return rg.QuadrillerFond && parHeure > 0 && coords.CreneauLigne(i) % parHeure == 0;
  };
  for (Integer i = 0; i <= lignes; ++i) {
    const Integer y = bloc.RectangleLignes(i, 0, 1, -1).Top;
    if (!horairesEnLignes || horaire(i, lignes)) TDessinImp::Ligne(c, gauche, y, droite, y);
  }
  for (Integer k = 1; k <= colonnes + 1; ++k) {
    const Integer x = bloc.Left() + colonnes_.PositionColonne(k);
    if (horairesEnLignes || horaire(k - 1, colonnes)) TDessinImp::Ligne(c, x, haut, x, bas);
  }
}

void TImprimableGrille::ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  TCanvas* c = bloc.Canevas;
  TOptionsImprimableGrille& o = OptionsGrille();
  const std::vector<Integer>& tranches = coords.Tranches();
  const Integer R = coords.NombreLignes();
  for (std::size_t t = 0; t < tranches.size(); ++t) {
    Integer debut = 0;
    while (debut < R) {
      const Integer jour = coords.AvecJours() ? coords.JourLigne(0, debut) : tranches[t];
      Integer fin = debut;
      while (fin + 1 < R && (coords.AvecJours() ? coords.JourLigne(0, fin + 1) : tranches[t]) == jour) ++fin;
      const std::string mention = source_->MentionJour(tranches[t], jour, o);
      if (!mention.empty()) {
        TRect r = horairesEnLignes ? bloc.RectangleLignes(debut, Integer(t) + 1, fin - debut + 1, 1)
                                   : bloc.RectangleLignes(Integer(t), debut + 1, 1, fin - debut + 1);
        ReduireRectangle(r, 0.9);
        GardeTrait garde(c);
        c->Font()->SetColor(clSilver);
        c->Font()->SetHeight(-5000);
        if (horairesEnLignes) TDessinImp::EcrireTexteVerticalAjuste(c, r, mention, 1, AlignementCentre, 2, false);
        else TDessinImp::EcrireTexteAjuste(c, r, mention, 1, AlignementCentre, 2, false);
      }
      debut = fin + 1;
    }
  }
}

// The frame being drawn, as its steps share it.
struct TImprimableGrille::TCadre {
  TBlocImpression& Bloc;
  TCoordsUtilesGrille& Coords;
  TOptionsImprimableGrille& O;
  TCanvas* C;
  Integer N, R;  // columns and rows of the coordinates
  Integer W, M;  // the grid font's wished and least heights
};

// The hour labels of a transposed frame, measured before its rows are laid
// out: the segments, their labels' common height, the levels of the start
// labels and the height of the row that stacks them.
struct TImprimableGrille::THorairesTransposes {
  TypeSegmentsHoraires Segments;
  std::vector<TMesureSegmentHoraire> Mesures;
  Integer Commune = 0, Niveaux = 1, Hauteur = 0;
};

// --- Steps of both frames ---------------------------------------------------------

void TImprimableGrille::ImprimerFondGrille(TCadre& k, bool horairesEnLignes, Integer lignes, Integer colonnes) {
  ImprimerTranches(horairesEnLignes, k.Bloc, k.Coords);
  std::unique_ptr<TMatriceDisponibilites> matrice = source_->CreerMatriceDisponibilites(k.O, k.Coords);
  ImprimerDisponibilites(horairesEnLignes, true, k.Bloc, matrice.get());
  Regler(k.Bloc, k.Coords, horairesEnLignes, lignes, colonnes);
  ImprimerDisponibilites(horairesEnLignes, false, k.Bloc, matrice.get());
}

// The midday and second lines: across the grid at the top and bottom of
// the rows they start and end (hours in rows), or down the tranche rows on
// the sides of the position columns (hours in columns).
void TImprimableGrille::ImprimerLignesDemiPension(TCadre& k, bool horairesEnLignes) {
  const TRenduGrille& rg = k.O.RenduGrille;
  if (!(rg.DemiPension || rg.AvecSecondesLignes)) return;
  TBlocImpression& bloc = k.Bloc;
  TCanvas* c = k.C;
  const Integer gauche = bloc.Left() + colonnes_.PositionColonne(1);
  const Integer droite = bloc.Left() + colonnes_.PositionColonne(k.N + 1);
  const TRect tranches = horairesEnLignes ? TRect() : bloc.RectangleLignes(0, 0, std::max(k.N, 1), -1);
  auto trait = [&](Integer position, Integer epaisseur) {
    c->Pen()->SetWidth(epaisseur);
    if (horairesEnLignes) TDessinImp::Ligne(c, gauche, position, droite, position);
    else TDessinImp::Ligne(c, position, tranches.Top, position, tranches.Bottom);
    c->Pen()->SetWidth(1);
  };
  for (Integer i = 0; i < k.R; ++i) {
    const Cardinal s = k.Coords.CreneauLigne(i);
    Integer debut = 0, fin = 0;
    if (horairesEnLignes) {
      const TRect r = bloc.RectangleLignes(i, 0, 1, -1);
      debut = r.Top;
      fin = r.Bottom;
    } else {
      debut = bloc.Left() + colonnes_.PositionColonne(i + 1);
      fin = bloc.Left() + colonnes_.PositionColonne(i + 2);
    }
    if (rg.DemiPension && s == rg.DebutDemiPension && s != 0) trait(debut, rg.EpaisseurDemiPension());
    else if (rg.AvecSecondesLignes && s == rg.DebutSecondesLignes && s != 0) trait(debut, rg.EpaisseurSecondesLignes());
    if (rg.DemiPension && s + 1 == rg.FinDemiPension) trait(fin, rg.EpaisseurDemiPension());
    else if (rg.AvecSecondesLignes && s + 1 == rg.FinSecondesLignes) trait(fin, rg.EpaisseurSecondesLignes());
  }
}

// No row: one framed cell per column (or tranche row) with the no-course
// message.
void TImprimableGrille::MessagesAucunCours(TCadre& k, bool horairesEnLignes) {
  TBlocImpression& bloc = k.Bloc;
  if (horairesEnLignes) bloc.DefinirHauteurLigne(-1);
  for (Integer i = 0; i < std::max(k.N, 1); ++i) {
    const TRect r = horairesEnLignes ? bloc.RectangleLignes(0, i + 1, 1, 1) : bloc.RectangleLignes(i, 1, 1, 1);
    bloc.Encadrer(r, kTousCotes);
    MessageAucunCours(bloc, r, horairesEnLignes);
  }
}

// --- Hours in rows ---------------------------------------------------------------

void TImprimableGrille::ImprimerCadreGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  GardeTrait garde(bloc.Canevas);
  TCadre k{bloc, coords, OptionsGrille(), bloc.Canevas, coords.NombreColonnes(), coords.NombreLignes(),
           HauteurGrille(), HauteurGrilleMin()};
  TOptionsImprimableGrille& o = k.O;
  PoliceGrille(k.C, o.StylePoliceGrille);
  const Integer N = k.N, R = k.R;
  const Integer cm = ConvertisseurUnitesImp().CentimetresVersPixelsX(1);
  colonnes_.LargeurGauche = (o.PositionsHoraire & PositionAvant) ? cm : 0;
  colonnes_.LargeurDroite = (o.PositionsHoraire & PositionApres) ? cm : 0;
  bloc.DefinirColonnes(&colonnes_);
  colonnes_.Configurer(std::max({N, o.NombreColonnesMinimum, 1}), std::max(N, 1));
  DefinirHauteurLigneTexte(bloc, o.FacteurLigneEntete);

  if (o.PositionsTranche & PositionAvant) {
    ImprimerLibellesColonnes(k, bloc.RectangleLignes(0, 0, 1, -1), true);
    bloc.AvancerLignes(1, false);
  }
  Integer reserve = 0;
  TRect ligneBas;
  if (o.PositionsTranche & PositionApres) {
    reserve = bloc.HauteurLigne;
    bloc.HauteurReservee += reserve;
    const Integer lignes = std::max(R, 1);
    const Integer h = bloc.HauteurRestante() / lignes;
    ligneBas = bloc.RectangleLignes(0, 0, 1, -1);
    ligneBas.Top += lignes * h;
    ligneBas.Bottom = ligneBas.Top + reserve;
    ImprimerLibellesColonnes(k, ligneBas, false);
  }
  if (R > 0) {
    bloc.RepartirLignes(R);
    ImprimerFondGrille(k, true, R, N);
    for (Integer cote : {0, 1})
      if (o.PositionsHoraire & (cote == 0 ? PositionAvant : PositionApres)) ImprimerHorairesCote(k, cote);
    ImprimerLignesDemiPension(k, true);
  } else {
    MessagesAucunCours(k, true);
  }
  // The bottom labels once more, over whatever the rows drew across them.
  if (o.PositionsTranche & PositionApres) ImprimerLibellesColonnes(k, ligneBas, false);
  bloc.HauteurReservee -= reserve;
}

// The column labels of one line (top or bottom): the long labels when all
// fit at the least height, else the short ones.
void TImprimableGrille::ImprimerLibellesColonnes(TCadre& k, const TRect& ligne, bool enHaut) {
  TBlocImpression& bloc = k.Bloc;
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  const std::vector<Integer>& tranches = k.Coords.Tranches();
  auto rect = [&](Integer i) {
    TRect r = ligne;
    r.Left = bloc.Left() + colonnes_.PositionColonne(i + 1);
    r.Right = bloc.Left() + colonnes_.PositionColonne(i + 2);
    return r;
  };
  Integer L = k.W, S = k.W;
  for (std::size_t i = 0; i < tranches.size(); ++i) {
    c->Font()->SetStyle(StylesPolice(source_->StylePoliceGrille(tranches[i], o)));
    c->Font()->SetHeight(-k.W);
    L = std::min(L, HauteurTexteAjustee(c, rect(Integer(i)), source_->LibelleJour(tranches[i], true, o)));
    S = std::min(S, HauteurTexteAjustee(c, rect(Integer(i)), source_->LibelleJour(tranches[i], false, o)));
  }
  const bool longs = L >= k.M;
  const Integer h = longs ? L : std::max(k.M, S);
  for (std::size_t i = 0; i < tranches.size(); ++i) {
    const TRect r = rect(Integer(i));
    c->Font()->SetStyle(StylesPolice(source_->StylePoliceGrille(tranches[i], o)));
    c->Font()->SetHeight(-h);
    EcrireTexte(c, r, source_->LibelleJour(tranches[i], longs, o), AlignementCentre, enHaut ? 0 : 1, true);
    Byte cotes = CadreGauche | CadreDroite;
    if (o.RenduGrille.EncadrerTranches) cotes |= enHaut ? CadreHaut : CadreBas;
    bloc.Encadrer(r, cotes);
  }
  c->Font()->SetHeight(-k.W);
}

// The hour labels in the side column of one side (0 before, 1 after), as
// the options show them: each segment's labels, each day's first and last
// hours or the grid's, or the hour ruler.
void TImprimableGrille::ImprimerHorairesCote(TCadre& k, Integer cote) {
  TBlocImpression& bloc = k.Bloc;
  TCoordsUtilesGrille& coords = k.Coords;
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  const Integer N = k.N, R = k.R;
  const Integer p = o.EspacementTexte();
  const Integer col = cote == 0 ? 0 : N + 2;
  const Byte alignement = cote == 0 ? AlignementDroite : AlignementGauche;
  const Byte exterieur = cote == 0 ? CadreGauche : CadreDroite;
  const Integer xGrille = bloc.Left() + (cote == 0 ? colonnes_.PositionColonne(1) : colonnes_.PositionColonne(N + 2));
  const Integer xMilieu = bloc.Left() + colonnes_.PositionColonne(col) + colonnes_.LargeurColonne(col) / 2;
  const TCoches coches = [&](const TRect& r, bool haut, bool bas) {
    if (haut) TDessinImp::Ligne(c, xGrille, r.Top, xMilieu, r.Top);
    if (bas) TDessinImp::Ligne(c, xGrille, r.Bottom, xMilieu, r.Bottom);
  };
  if (o.HorairesAffiches == HorairesSurGrille) {
    ImprimerSegmentsHorairesCote(k, cote, coches);
  } else if (o.HorairesAffiches == HorairesDansCours && coords.AvecJours()) {
    // Each day's first start and last end, at the top and bottom of its
    // first and last rows' side cells.
    auto ecrire = [&](Integer ligne, Integer genre, Byte vertical) {
      TRect texte = bloc.RectangleLignes(ligne, col, 1, 1);
      texte.Left += p;
      texte.Right -= p;
      TDessinImp::EcrireTexte(c, texte, coords.LibelleHoraire(genre, coords.PositionLigne(ligne), true), alignement,
                              vertical, true);
    };
    for (Integer i = 0; i < R; ++i) {
      if (i > 0 && coords.JourLigne(0, i) == coords.JourLigne(0, i - 1)) continue;
      if (i > 0) ecrire(i - 1, LibelleFinCreneau, 1);
      ecrire(i, LibelleDebutCreneau, 0);
    }
    ecrire(R - 1, LibelleFinCreneau, 1);
  } else if (o.HorairesAffiches == HorairesDansCours) {
    TRect r = bloc.RectangleLignes(0, col, R, 1);
    TRect texte = r;
    texte.Left += p;
    texte.Right -= p;
    TDessinImp::EcrireTexte(c, texte, coords.LibelleHoraire(LibelleDebutCreneau, coords.PremiereLigne(), true),
                            alignement, 0, true);
    TDessinImp::EcrireTexte(c, texte, coords.LibelleHoraire(LibelleFinCreneau, coords.DerniereLigne(), true),
                            alignement, 1, true);
    if (o.RenduGrille.EncadrerHoraires) bloc.Encadrer(r, Byte(CadreHaut | CadreBas | exterieur));
    else coches(r, true, true);
  } else {
    // The hour ruler: a mark at every whole hour. Without a
    // slots-per-hour count, one mark over every row.
    PourChaqueHeureRegle(coords, R, o.RenduGrille.CreneauxParHeure,
                         [&](Integer debut, Integer fin, bool entiere, Integer heure) {
                           TRect r = bloc.RectangleLignes(debut, col, fin - debut + 1, 1);
                           if (heure >= 0) {
                             TRect texte = r;
                             TDessinImp::EcrireTexteAjuste(c, texte, coords.LibelleComplementaire(heure), k.M,
                                                           AlignementCentre, 2, true);
                           }
                           coches(r, true, entiere);
                           if (o.RenduGrille.EncadrerHoraires)
                             bloc.Encadrer(r, Byte(exterieur | (debut == 0 ? CadreHaut : 0)));
                         });
    if (o.RenduGrille.EncadrerHoraires) {
      const Integer y = bloc.RectangleLignes(R, 0, 1, -1).Top;
      TRect r = bloc.RectangleLignes(0, col, R, 1);
      TDessinImp::Ligne(c, r.Left, y, r.Right, y);
    }
  }
}

// Each segment's start and end labels in its side cell, at one common
// height, a label moved to the neighbouring segment where it fits larger.
void TImprimableGrille::ImprimerSegmentsHorairesCote(TCadre& k, Integer cote, const TCoches& coches) {
  TBlocImpression& bloc = k.Bloc;
  TCoordsUtilesGrille& coords = k.Coords;
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  const Integer W = k.W, m = k.M;
  const Integer p = o.EspacementTexte();
  const Integer col = cote == 0 ? 0 : k.N + 2;
  const Byte alignement = cote == 0 ? AlignementDroite : AlignementGauche;
  const Byte exterieur = cote == 0 ? CadreGauche : CadreDroite;
  TypeSegmentsHoraires liste;
  coords.ListerSegments(liste);
  const Integer n = liste.Nombre();
  auto rect = [&](Integer s) {
    const TypeSegmentHoraire& seg = liste.Segment(s);
    TRect r = bloc.RectangleLignes(seg.Premiere, col, Integer(seg.Derniere) - seg.Premiere + 1, 1);
    // Room for the day labels on the outer side.
    if (coords.AvecJours()) {
      if (cote == 0) r.Left = std::min(r.Left + W + p, r.Right);
      else r.Right = std::max(r.Right - W - p, r.Left);
    }
    return r;
  };
  auto moitie = [](TRect r, bool basse) {
    const Integer mi = (r.Top + r.Bottom) / 2;
    (basse ? r.Top : r.Bottom) = mi;
    return r;
  };
  // The largest height, at most h, at which the text fits.
  auto hauteur = [&](const std::string& t, const TRect& r, Integer h) {
    c->Font()->SetHeight(-h);
    return std::min(h, HauteurTexteAjustee(c, r, t));
  };
  // Labels moved to a neighbouring segment where they fit larger.
  auto redistribuer = [&](TypeSegmentsHoraires& segs, Integer h) {
    segs.Copier(liste);
    for (Integer i = 1; i < n; ++i) {
      const TypeSegmentHoraire &prec = segs.Segment(i - 1), &seg = segs.Segment(i);
      if (!seg.LibelleDebut.empty() && prec.LibelleFin.empty()) {
        const TRect ici = segs.AvecDeuxLibelles(i) ? moitie(rect(i), true) : rect(i);
        const TRect la = prec.LibelleDebut.empty() ? rect(i - 1) : moitie(rect(i - 1), true);
        if (hauteur(seg.LibelleDebut, la, h) > hauteur(seg.LibelleDebut, ici, h)) {
          segs.DefinirLibelleFin(i - 1, seg.LibelleDebut);
          segs.DefinirLibelleDebut(i, "");
        }
      }
    }
    for (Integer i = 0; i + 1 < n; ++i) {
      const TypeSegmentHoraire &seg = segs.Segment(i), &suiv = segs.Segment(i + 1);
      if (!seg.LibelleFin.empty() && suiv.LibelleDebut.empty()) {
        const TRect ici = segs.AvecDeuxLibelles(i) ? moitie(rect(i), true) : rect(i);
        const TRect la = suiv.LibelleFin.empty() ? rect(i + 1) : moitie(rect(i + 1), false);
        if (hauteur(seg.LibelleFin, la, h) > hauteur(seg.LibelleFin, ici, h)) {
          segs.DefinirLibelleDebut(i + 1, seg.LibelleFin);
          segs.DefinirLibelleFin(i, "");
        }
      }
    }
  };
  TypeSegmentsHoraires segments;
  redistribuer(segments, W);
  // The common height of the labels.
  Integer commune = -1;
  for (Integer s = 0; s < n; ++s) {
    const TypeSegmentHoraire& seg = segments.Segment(s);
    if (seg.LibelleDebut.empty() && seg.LibelleFin.empty()) continue;
    const bool deux = segments.AvecDeuxLibelles(s);
    Integer h = W;
    if (!seg.LibelleDebut.empty()) h = std::min(h, hauteur(seg.LibelleDebut, deux ? moitie(rect(s), false) : rect(s), W));
    if (!seg.LibelleFin.empty()) h = std::min(h, hauteur(seg.LibelleFin, deux ? moitie(rect(s), true) : rect(s), W));
    if (h >= m) commune = commune < 0 ? h : std::min(commune, h);
  }
  commune = std::max(commune < 0 ? W : commune, m);
  redistribuer(segments, commune);
  for (Integer s = 0; s < n; ++s) {
    const TypeSegmentHoraire& seg = segments.Segment(s);
    const TRect r = rect(s);
    TRect texte = r;
    texte.Left += p;
    texte.Right -= p;
    texte.Top += p;
    texte.Bottom -= p;
    const bool deux = !seg.LibelleDebut.empty() && !seg.LibelleFin.empty();
    TRect hautR = texte, basR = texte;
    if (deux) hautR.Bottom = basR.Top = (texte.Top + texte.Bottom) / 2;
    auto ecrire = [&](const std::string& t, const TRect& z, Byte alignV) {
      c->Font()->SetHeight(-commune);
      if (c->TextWidth(t) <= z.Width() && c->TextHeight(t) <= z.Height()) {
        TDessinImp::EcrireTexte(c, z, t, alignement, alignV, false);
      } else {
        c->Font()->SetHeight(-m);
        if (c->TextHeight(t) <= r.Height() && c->TextWidth(t) <= z.Width())
          TDessinImp::EcrireTexteAjuste(c, z, t, m, alignement, alignV, true);
        else
          TDessinImp::EcrireTexteAjuste(c, z, " - ", 1, alignement, alignV, true);
      }
    };
    if (!seg.LibelleDebut.empty()) ecrire(seg.LibelleDebut, hautR, 0);
    if (!seg.LibelleFin.empty()) ecrire(seg.LibelleFin, basR, 1);
    coches(r, true, true);
    if (o.RenduGrille.EncadrerHoraires)
      bloc.Encadrer(r, Byte(exterieur | (s == 0 ? CadreHaut : 0) | (s + 1 == n ? CadreBas : 0)));
  }
  c->Font()->SetHeight(-W);
}

// --- Hours in columns -------------------------------------------------------------

void TImprimableGrille::ImprimerCadreGrilleTransposee(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  GardeTrait garde(bloc.Canevas);
  TCadre k{bloc, coords, OptionsGrille(), bloc.Canevas, coords.NombreColonnes(), coords.NombreLignes(),
           HauteurGrille(), HauteurGrilleMin()};
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  PoliceGrille(c, o.StylePoliceGrille);
  const Integer N = k.N, R = k.R;
  DefinirHauteurLigneTexte(bloc, o.FacteurLigneEntete);
  const TMarges& mt = o.MargesTexte;
  Integer D = 0;
  for (Integer t : coords.Tranches()) {
    c->Font()->SetStyle(StylesPolice(source_->StylePoliceGrille(t, o)));
    D = std::max(D, c->TextWidth(source_->LibelleJour(t, true, o)));
  }
  c->Font()->SetStyle(StylesPolice(o.StylePoliceGrille));
  const Integer cote = mt.EnPixels(0) + D + mt.EnPixels(2) + RetraitTrancheEncadree(o);
  colonnes_.LargeurGauche = (o.PositionsTranche & PositionAvant) ? cote : 0;
  colonnes_.LargeurDroite = (o.PositionsTranche & PositionApres) ? cote : 0;
  bloc.DefinirColonnes(&colonnes_);
  colonnes_.Configurer(std::max(R, 1), std::max(R, 1));
  const Integer ligneEntete = bloc.HauteurLigne;
  THorairesTransposes horaires;
  MesurerHorairesTransposes(k, horaires);
  DelimiterJours(k);
  if (R > 0 && (o.PositionsHoraire & PositionAvant)) {
    if (coords.AvecJours()) bloc.AvancerLignes(1, false);  // the line of the day labels
    bloc.HauteurLigne = horaires.Hauteur;
    ImprimerHorairesTransposes(k, horaires, bloc.RectangleLignes(0, 0, 1, -1), true);
    bloc.AvancerLignes(1, false);
  }
  // The bottom reserve: the row of hour labels, and the line of the day
  // labels under it.
  Integer reserve = 0;
  if (R > 0 && (o.PositionsHoraire & PositionApres)) {
    reserve = horaires.Hauteur + (coords.AvecJours() ? ligneEntete : 0);
    bloc.HauteurReservee += reserve;
  }
  const Integer lignes = std::max({N, o.NombreColonnesMinimum, 1});
  bloc.RepartirLignes(lignes);
  ImprimerLibellesTranches(k);
  if (R > 0) {
    ImprimerFondGrille(k, false, N, R);
    ImprimerLignesDemiPension(k, false);
    Integer basJours = bloc.RectangleLignes(lignes, 0, 1, -1).Top;
    if (reserve > 0) {
      TRect r = bloc.RectangleLignes(lignes, 0, 1, -1);
      r.Bottom = r.Top + horaires.Hauteur;
      ImprimerHorairesTransposes(k, horaires, r, false);
      basJours = r.Bottom + (coords.AvecJours() ? ligneEntete : 0);
    }
    for (TRectJour& j : rectJours_) j.Rect.Bottom = basJours;
  } else {
    MessagesAucunCours(k, false);
  }
  bloc.HauteurReservee -= reserve;
}

// A cell of the row of hour labels over nb position columns from i.
TRect TImprimableGrille::CelluleHoraires(const TBlocImpression& bloc, const TRect& ligne, Integer i, Integer nb) const {
  TRect r = ligne;
  r.Left = bloc.Left() + colonnes_.PositionColonne(i + 1);
  r.Right = bloc.Left() + colonnes_.PositionColonne(i + 1 + nb);
  return r;
}

// The hour segments' labels measured on the first line: their common
// height, the levels of the start labels and the height of their row (the
// header line's without segment labels).
void TImprimableGrille::MesurerHorairesTransposes(TCadre& k, THorairesTransposes& h) {
  TBlocImpression& bloc = k.Bloc;
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  const Integer ligneEntete = bloc.HauteurLigne;
  h.Commune = k.W;
  h.Niveaux = 1;
  h.Hauteur = ligneEntete;
  if (!(k.R > 0 && o.PositionsHoraire != 0 && o.HorairesAffiches == HorairesSurGrille)) return;
  k.Coords.ListerSegments(h.Segments);
  const TRect ligne = bloc.RectangleLignes(0, 0, 1, -1);
  auto rectSegment = [&](Integer s) {
    const TypeSegmentHoraire& seg = h.Segments.Segment(s);
    return CelluleHoraires(bloc, ligne, seg.Premiere, Integer(seg.Derniere) - seg.Premiere + 1);
  };
  for (Integer s = 0; s < h.Segments.Nombre(); ++s) {
    const TypeSegmentHoraire& seg = h.Segments.Segment(s);
    for (const std::string* t : {&seg.LibelleDebut, &seg.LibelleFin}) {
      if (t->empty()) continue;
      c->Font()->SetHeight(-k.W);
      h.Commune = std::min(h.Commune, HauteurTexteAjustee(c, rectSegment(s), *t));
    }
  }
  h.Commune = std::max(h.Commune, k.M);
  c->Font()->SetHeight(-h.Commune);
  for (Integer s = 0; s < h.Segments.Nombre(); ++s) {
    const TypeSegmentHoraire& seg = h.Segments.Segment(s);
    TRect t = rectSegment(s);
    AppliquerMargesTexte(t);
    TMesureSegmentHoraire me;
    me.Largeur = t.Width();
    if (!seg.LibelleDebut.empty()) {
      me.LargeurDebut = c->TextWidth(seg.LibelleDebut);
      me.HauteurDebut = c->TextHeight(seg.LibelleDebut);
    }
    if (!seg.LibelleFin.empty()) me.LargeurFin = c->TextWidth(seg.LibelleFin);
    h.Mesures.push_back(me);
  }
  const TMarges& mt = o.MargesTexte;
  const Integer marges = mt.EnPixels(1) + mt.EnPixels(3);
  h.Niveaux = NiveauxLibellesHoraires(h.Mesures, ligneEntete - marges, o.NombreLignesHorairesMax);
  h.Hauteur = HauteurLigneNiveaux(ligneEntete, h.Niveaux, c->TextHeight("X"), o.EspacementTexte(), marges, bloc.Height());
  c->Font()->SetHeight(-k.W);
}

// The day rectangles over the runs of position columns of one day, from
// the first line down (their bottoms set once the rows are laid out).
void TImprimableGrille::DelimiterJours(TCadre& k) {
  rectJours_.clear();
  if (!(k.R > 0 && k.Coords.AvecJours())) return;
  TBlocImpression& bloc = k.Bloc;
  const Integer haut = bloc.RectangleLignes(0, 0, 1, -1).Top;
  Integer debut = 0;
  while (debut < k.R) {
    const Integer jour = k.Coords.JourLigne(0, debut);
    Integer fin = debut;
    while (fin + 1 < k.R && k.Coords.JourLigne(0, fin + 1) == jour) ++fin;
    rectJours_.push_back({TRect(bloc.Left() + colonnes_.PositionColonne(debut + 1), haut,
                                bloc.Left() + colonnes_.PositionColonne(fin + 2), haut),
                          jour});
    debut = fin + 1;
  }
}

// The row of hour labels on one line (top or bottom), as the options show
// them.
void TImprimableGrille::ImprimerHorairesTransposes(TCadre& k, const THorairesTransposes& h, const TRect& ligne,
                                                   bool enHaut) {
  if (k.O.HorairesAffiches == HorairesSurGrille) ImprimerSegmentsTransposes(k, h, ligne, enHaut);
  else if (k.O.HorairesAffiches == HorairesDansCours) ImprimerExtremesTransposes(k, ligne, enHaut);
  else ImprimerRegleTransposee(k, ligne, enHaut);
}

// The segments' labels: end labels against the grid, start labels at the
// outer edge, a run of start labels wider than their segments stepping
// towards the grid one level each.
void TImprimableGrille::ImprimerSegmentsTransposes(TCadre& k, const THorairesTransposes& h, const TRect& ligne,
                                                   bool enHaut) {
  TBlocImpression& bloc = k.Bloc;
  TCanvas* c = k.C;
  c->Font()->SetHeight(-h.Commune);
  const Integer hX = c->TextHeight("X");
  const Integer n = h.Segments.Nombre();
  Integer niveau = 1;
  for (Integer s = 0; s < n; ++s) {
    const TypeSegmentHoraire& seg = h.Segments.Segment(s);
    const TMesureSegmentHoraire& me = h.Mesures[std::size_t(s)];
    const TRect r = CelluleHoraires(bloc, ligne, seg.Premiere, Integer(seg.Derniere) - seg.Premiere + 1);
    TRect t = r;
    AppliquerMargesTexte(t);
    if (!seg.LibelleFin.empty()) {
      TDessinImp::EcrireTexte(c, t, seg.LibelleFin, me.LargeurFin > t.Width() ? AlignementGauche : AlignementDroite,
                              enHaut ? 1 : 0, false);
      bloc.Encadrer(r, CadreDroite);
    }
    if (!seg.LibelleDebut.empty()) {
      const Integer H = t.Height();
      const bool decale = seg.LibelleFin.empty() ||
                          (niveau == h.Niveaux ? me.LargeurDebut + me.LargeurFin < t.Width()
                                               : H * (h.Niveaux - niveau + 1) / h.Niveaux >= 2 * hX);
      const Integer decalage = decale ? (niveau - 1) * H / h.Niveaux : 0;
      TRect z = t;
      if (enHaut) z.Top += decalage;
      else z.Bottom -= decalage;
      TDessinImp::EcrireTexte(c, z, seg.LibelleDebut, AlignementGauche, enHaut ? 0 : 1, false);
    }
    Byte cotes = CadreGauche;
    if (s + 1 == n) cotes |= CadreDroite;
    if (k.O.RenduGrille.EncadrerHoraires && !k.Coords.AvecJours()) cotes |= enHaut ? CadreHaut : CadreBas;
    bloc.Encadrer(r, cotes);
    if (!seg.LibelleDebut.empty() && seg.LibelleFin.empty() && me.LargeurDebut > me.Largeur && niveau < h.Niveaux)
      ++niveau;
    else
      niveau = 1;
  }
  c->Font()->SetHeight(-k.W);
}

// The first and last hours: of each day when positions carry days, else
// of the grid in one cell over every position.
void TImprimableGrille::ImprimerExtremesTransposes(TCadre& k, const TRect& ligne, bool enHaut) {
  TBlocImpression& bloc = k.Bloc;
  TCoordsUtilesGrille& coords = k.Coords;
  const Integer R = k.R;
  const Byte v = enHaut ? 0 : 1;
  auto cellule = [&](Integer i, Integer nb) { return CelluleHoraires(bloc, ligne, i, nb); };
  auto ecrire = [&](const TRect& r, Integer genre, Integer i, Byte alignH) {
    // Uncut: a label wider than its position runs over the day's others.
    EcrireTexte(k.C, r, coords.LibelleHoraire(genre, coords.PositionLigne(i), true), alignH, v, false);
  };
  if (coords.AvecJours()) {
    for (Integer i = 0; i < R; ++i) {
      if (i > 0 && coords.JourLigne(0, i) == coords.JourLigne(0, i - 1)) continue;
      if (i > 0) ecrire(cellule(i - 1, 1), LibelleFinCreneau, i - 1, AlignementDroite);
      ecrire(cellule(i, 1), LibelleDebutCreneau, i, AlignementGauche);
      bloc.Encadrer(cellule(i, 1), CadreGauche);
    }
    ecrire(cellule(R - 1, 1), LibelleFinCreneau, R - 1, AlignementDroite);
    bloc.Encadrer(cellule(R - 1, 1), CadreDroite);
  } else {
    const TRect r = cellule(0, R);
    ecrire(r, LibelleDebutCreneau, 0, AlignementGauche);
    ecrire(r, LibelleFinCreneau, R - 1, AlignementDroite);
    Byte cotes = CadreGauche | CadreDroite;
    if (k.O.RenduGrille.EncadrerHoraires) cotes |= enHaut ? CadreHaut : CadreBas;
    bloc.Encadrer(r, cotes);
  }
}

// The hour ruler along the positions: a mark at every whole hour, its
// label centred; without a slots-per-hour count one mark over them all.
void TImprimableGrille::ImprimerRegleTransposee(TCadre& k, const TRect& ligne, bool enHaut) {
  PourChaqueHeureRegle(k.Coords, k.R, k.O.RenduGrille.CreneauxParHeure,
                       [&](Integer debut, Integer fin, bool, Integer heure) {
                         const TRect r = CelluleHoraires(k.Bloc, ligne, debut, fin - debut + 1);
                         if (heure >= 0)
                           EcrireTexteAjuste(k.C, r, k.Coords.LibelleComplementaire(heure), k.M, AlignementCentre, 2,
                                             true);
                         Byte cotes = CadreGauche | CadreDroite;
                         if (k.O.RenduGrille.EncadrerHoraires) cotes |= enHaut ? CadreHaut : CadreBas;
                         k.Bloc.Encadrer(r, cotes);
                       });
}

// The tranche labels in the side columns asked: the long labels when all
// fit at the least height, else the short ones; the grid font put back.
void TImprimableGrille::ImprimerLibellesTranches(TCadre& k) {
  TBlocImpression& bloc = k.Bloc;
  TOptionsImprimableGrille& o = k.O;
  TCanvas* c = k.C;
  const std::vector<Integer>& tranches = k.Coords.Tranches();
  Integer L = k.W;
  for (std::size_t t = 0; t < tranches.size(); ++t) {
    const TRect r = bloc.RectangleLignes(Integer(t), 0, 1, 1);
    if (r.Width() > 0) L = std::min(L, HauteurTexteAjustee(c, r, source_->LibelleJour(tranches[t], true, o)));
  }
  const bool longs = L >= k.M;
  for (Integer cote : {0, 1}) {
    if (!(o.PositionsTranche & (cote == 0 ? PositionAvant : PositionApres))) continue;
    const Integer col = cote == 0 ? 0 : k.R + 2;
    for (std::size_t t = 0; t < tranches.size(); ++t) {
      const TRect r = bloc.RectangleLignes(Integer(t), col, 1, 1);
      c->Font()->SetStyle(StylesPolice(source_->StylePoliceGrille(tranches[t], o)));
      c->Font()->SetHeight(-(longs ? L : k.M));
      TRect texte = r;
      if (cote == 0) texte.Left += RetraitTrancheEncadree(o);
      else texte.Right -= RetraitTrancheEncadree(o);
      EcrireTexte(c, texte, source_->LibelleJour(tranches[t], longs, o), cote == 0 ? AlignementGauche : AlignementDroite,
                  2, true);
      Byte cotes = CadreHaut | CadreBas;
      if (o.RenduGrille.EncadrerTranches) cotes |= cote == 0 ? CadreGauche : CadreDroite;
      bloc.Encadrer(r, cotes);
    }
  }
  c->Font()->SetHeight(-k.W);
  c->Font()->SetStyle(StylesPolice(o.StylePoliceGrille));
}

void TImprimableGrille::ImprimerBandesJours(TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  TOptionsImprimableGrille& o = OptionsGrille();
  const Integer R = coords.NombreLignes(), N = coords.NombreColonnes();
  if (!o.RenduGrille.HorairesEnLignes && !rectJours_.empty()) {
    // Transposed: each day's label at the top (or bottom) of its rectangle,
    // the rectangle framed.
    TCanvas* c = bloc.Canevas;
    GardeTrait garde(c);
    PoliceGrille(c, o.StylePoliceGrille);
    const Integer W = HauteurGrille(), m = HauteurGrilleMin();
    c->Pen()->SetWidth(o.RenduGrille.EpaisseurSeparationJours());
    c->Pen()->SetColor(clBlack);
    const Integer sauve = bloc.HauteurLigne;
    DefinirHauteurLigneTexte(bloc, o.FacteurLigneEntete);
    const Integer ligne = bloc.HauteurLigne;
    bloc.HauteurLigne = sauve;
    for (const TRectJour& j : rectJours_) {
      TRect zone = j.Rect;
      const bool enHaut = (o.PositionsHoraire & PositionAvant) != 0;
      if (enHaut) zone.Bottom = std::min(zone.Top + ligne, zone.Bottom);
      else zone.Top = std::max(zone.Bottom - ligne, zone.Top);
      std::string libelle = coords.LibelleJourGrille(j.Jour, true);
      c->Font()->SetHeight(-W);
      if (c->TextWidth(libelle) > zone.Width()) libelle = coords.LibelleJourGrille(j.Jour, false);
      EcrireTexteAjuste(c, zone, libelle, m, AlignementCentre, 2, true);
      if (bloc.Contient(j.Rect)) bloc.Encadrer(j.Rect, CadreHaut | CadreBas | CadreGauche | CadreDroite);
    }
    return;
  }
  if (!o.RenduGrille.HorairesEnLignes || !coords.AvecJours() || R <= 0) return;
  TCanvas* c = bloc.Canevas;
  GardeTrait garde(c);
  PoliceGrille(c, o.StylePoliceGrille);
  const Integer W = HauteurGrille(), m = HauteurGrilleMin(), p = o.EspacementTexte();
  c->Pen()->SetWidth(o.RenduGrille.EpaisseurSeparationJours());
  c->Pen()->SetColor(clBlack);
  for (Integer cote : {0, 1}) {
    if (!(o.PositionsHoraire & (cote == 0 ? PositionAvant : PositionApres))) continue;
    const Integer col = cote == 0 ? 0 : N + 2;
    Integer debut = 0;
    while (debut < R) {
      const Integer jour = coords.JourLigne(0, debut);
      Integer fin = debut;
      while (fin + 1 < R && coords.JourLigne(0, fin + 1) == jour) ++fin;
      const TRect cellule = bloc.RectangleLignes(debut, col, fin - debut + 1, 1);
      TRect zone = cellule;
      if (cote == 0) zone.Right = std::min(zone.Left + W + p, zone.Right);
      else zone.Left = std::max(zone.Right - W - p, zone.Left);
      std::string libelle = coords.LibelleJourGrille(jour, true);
      c->Font()->SetHeight(-W);
      if (TDessinImp::HauteurPoliceAjusteeSens(c, zone, libelle, true) < m) libelle = coords.LibelleJourGrille(jour, false);
      TDessinImp::EcrireTexteVerticalAjuste(c, zone, libelle, m, cote == 0 ? AlignementGauche : AlignementDroite, 2,
                                            true);
      // The band of the day: from the side column across the grid.
      TRect bande = cellule;
      bande.Left = cote == 0 ? cellule.Left : bloc.Left() + colonnes_.PositionColonne(1);
      bande.Right = cote == 0 ? bloc.Left() + colonnes_.PositionColonne(N + 1) : cellule.Right;
      Byte cotes = CadreHaut | CadreGauche | CadreDroite;
      if (cote == 0 && (o.PositionsHoraire & PositionApres)) cotes &= Byte(~CadreDroite);
      if (cote == 1 && (o.PositionsHoraire & PositionAvant)) cotes &= Byte(~CadreGauche);
      bloc.Encadrer(bande, cotes);
      if (fin + 1 == R) bloc.Encadrer(bande, CadreBas);
      debut = fin + 1;
    }
  }
}
