// Private: what the painting code tells the inspection (DescriptionEcran.h) while
// it answers: the texts a self-painted widget draws into its buffer. Each
// call costs one test of a pointer when the inspection is off.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <string>

// A widget's painting into its buffer begins or ends: the texts drawn on
// that buffer in between replace those the widget drew before.
void InspectionDebutPeinture(QWidget* widget, const QImage* tampon);
void InspectionFinPeinture();
// Whether a widget is being painted while the inspection answers (the
// callers test it before measuring what they would note).
extern bool inspectionPeintureEnCours;
inline bool InspectionPeintureEnCours() { return inspectionPeintureEnCours; }
// A text drawn by the painter p on the surface cible, in p's logical
// coordinates: kept when cible is the buffer of the widget being painted.
void InspectionNoterTexte(const QImage* cible, const QPainter& p, const QRect& logique, const std::string& texte);
