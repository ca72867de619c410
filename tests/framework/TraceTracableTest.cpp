/*
 * Checks how traceable objects describe themselves through a tracer, and the handlers that are
 * given instances one at a time. Tracer writes the class name, then the properties and elements at
 * a deeper level, returns the whole text and puts the tracer's level back. The handlers build on
 * this by joining traces, or else count or delete the instances they receive.
 */
#include "framework/TraceTracable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A traceable object with one property and two elements.
class TPoint : public TCustomTracable {
  Q_CLASS(TPoint, TCustomTracable)
 public:
  explicit TPoint(std::string court = "point") : court_(std::move(court)) {}
  // With Lever set it throws before writing a property, which lets a test interrupt a trace after
  // the level has been raised.
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    if (Lever) throw std::runtime_error("propriété illisible");
    return traceur->TracerValeur("X", "1");
  }
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override {
    return traceur->TracerLigne(detaille ? "e1 (détail)" : "e1") + traceur->TracerLigne("e2");
  }
  std::string TexteTrace() override { return court_; }
  Boolean Lever = false;

 private:
  std::string court_;
};

TEST(Tracable, PlainTracerWritesTheClassThenItsContentsOneLevelDeeper) {
  TCustomTraceur t;
  TPoint p;
  EXPECT_EQ(p.Tracer(false, &t), "TPoint\r\n  X = 1\r\n  e1\r\n  e2\r\n");
  EXPECT_EQ(p.Tracer(true, &t), "TPoint\r\n  X = 1\r\n  e1 (détail)\r\n  e2\r\n");
  EXPECT_EQ(t.Niveau(), 0);
}

TEST(Tracable, TextTracerWritesTheContentsTwoLevelsDeeper) {
  TTraceurTexte t;
  TPoint p;
  // Four spaces are two levels of two. The text tracer indents inside a section by itself, and
  // that adds to the level Tracer gives the contents.
  EXPECT_EQ(p.Tracer(false, &t), "TPoint\r\n    X = 1\r\n    e1\r\n    e2\r\n");
  EXPECT_EQ(t.Niveau(), 0);
}

TEST(Tracable, NilTracerMeansTheDefaultTracer) {
  TPoint p;
  TCustomTraceur* defaut = TraceurParDefaut();
  // The default tracer is shared by the tests of the process, so its counter may already have
  // moved. The difference is checked instead: 4 for the class, X, e1 and e2.
  const Integer avant = defaut->Compteur();
  EXPECT_EQ(p.Tracer(false, nullptr), "TPoint\r\n  X = 1\r\n  e1\r\n  e2\r\n");
  EXPECT_EQ(defaut->Compteur(), avant + 4);
}

TEST(Tracable, TraceOffWritesNothing) {
  TCustomTraceur t;
  TPoint p;
  p.SetTraceActive(false);
  EXPECT_FALSE(p.GetTraceActive());
  EXPECT_EQ(p.Tracer(true, &t), "");
  EXPECT_EQ(t.Compteur(), 0);
}

TEST(Tracable, LevelIsRestoredWhenADescriptionRaises) {
  TCustomTraceur t;
  // Starting from 3 tells a restored level from one merely reset to 0.
  t.SetNiveau(3);
  TPoint p;
  p.Lever = true;
  EXPECT_THROW(p.Tracer(false, &t), std::runtime_error);
  EXPECT_EQ(t.Niveau(), 3);
}

TEST(Tracable, TracerObjetTracesOnlyTraceableInstances) {
  TCustomTraceur t;
  TPoint p;
  TObject o;
  // Takes a plain TObject pointer and finds out at run time whether it can be traced; an
  // untraceable object or a null pointer gives an empty text.
  EXPECT_EQ(TCustomTracable::TracerObjet(&p, false, &t), "TPoint\r\n  X = 1\r\n  e1\r\n  e2\r\n");
  EXPECT_EQ(TCustomTracable::TracerObjet(&o, false, &t), "");
  EXPECT_EQ(TCustomTracable::TracerObjet(nullptr, false, &t), "");
}

TEST(Tracable, BaseDescribesNothingButItsClass) {
  TCustomTraceur t;
  TCustomTracable c;
  EXPECT_EQ(c.TracerProprietes(&t), "");
  EXPECT_EQ(c.TexteTrace(), "");
  EXPECT_EQ(c.Tracer(false, &t), "TCustomTracable\r\n");
  // The interface pointer refers to c itself, which lives on the stack, so it must not be freed. A
  // trace through it gives the same text as a direct call.
  ITracable* i = SupportsAs<ITracable>(static_cast<TObject*>(&c));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->Tracer(false, &t), "TCustomTracable\r\n");
}

TEST(TraiterInstance, ShortTracesAreSeparatedByLineBreaks) {
  TPoint a("premier"), b("second");
  TObject pasTracable;
  auto* v = new TTracerInstance(false, true, nullptr);
  EXPECT_TRUE(v->EstConfie());  // created handed to the collector
  // The casts give the list's elements one common type. The object that is not traceable adds
  // neither text nor separator, so a single line break stands between the two others.
  for (TObject* o : {static_cast<TObject*>(&a), &pasTracable, static_cast<TObject*>(&b)})
    EXPECT_FALSE(v->Traiter(o));
  EXPECT_EQ(v->Texte, "premier\r\nsecond");
}

TEST(TraiterInstance, FullTracesAreConcatenated) {
  TCustomTraceur t;
  TPoint a;
  // The first argument asks for the detailed form and the second, false here, for full traces
  // instead of short texts. Each full trace already ends with CR LF, so no separator is put
  // between them.
  auto* v = new TTracerInstance(true, false, &t);
  v->Traiter(&a);
  v->Traiter(&a);
  const std::string une = "TPoint\r\n  X = 1\r\n  e1 (détail)\r\n  e2\r\n";
  EXPECT_EQ(v->Texte, une + une);
}

TEST(TraiterInstance, CountAndDelete) {
  auto* compter = new TCompterInstances();
  EXPECT_TRUE(compter->EstConfie());
  TObject a, b;
  compter->Traiter(&a);
  compter->Traiter(&b);
  EXPECT_EQ(compter->Nombre, 2);

  // A handler on the stack is not handed to the collector, unlike the ones made with new above,
  // which the tests therefore never delete.
  TSupprimerInstances supprimer;
  EXPECT_FALSE(supprimer.EstConfie());
  EXPECT_FALSE(supprimer.Traiter(new TPoint()));  // the sanitizer reports a leak otherwise
  EXPECT_FALSE(supprimer.Traiter(nullptr));
  TCustomTraiterInstance base;
  EXPECT_FALSE(base.Traiter(&a));
}

}  // namespace
