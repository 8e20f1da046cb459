// A booklet on paper: its pages painted on any paged device, one page as an
// image, and the whole booklet as a PDF document. Everything here needs a
// QGuiApplication (fonts); with no display, the "offscreen" platform will do.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>

#include "booklet/booklet.h"

class QPagedPaintDevice;

namespace booklet {

// The pages of a booklet: A4 upright, margins of 15 mm.
QPageLayout bookletPageLayout();

// Paints every page, pageCount(puzzles, perPage) of them, on the device in
// its own page layout; `resolution` is the device's dots an inch. The
// puzzles: givens as digits, thin grid lines, thick walls, each headed by
// its number and level; the title and one line of the rules over the
// first page; then the solutions, givens bold; every page numbered at its
// foot. False when the device cannot be painted on. Precondition:
// validPerPage(booklet.perPage) and every puzzle has its solution.
bool paintBooklet(QPagedPaintDevice& device, int resolution, const Booklet& booklet);

// Page 0..pageCount-1 as paintBooklet paints it in bookletPageLayout(), on
// a white image of the whole sheet at `resolution` dots an inch.
QImage pageImage(const Booklet& booklet, int page, int resolution);

// The whole booklet as a PDF document in bookletPageLayout(), titled with
// the booklet's title; empty when it cannot be painted.
QByteArray bookletPdf(const Booklet& booklet, int resolution = 300);

}  // namespace booklet
