// PdfFileName: the host file a PDF print job is written to, named after the
// job's document name and never over an earlier job's file.
#pragma once

#include <string>

namespace ldg::print {

// The document name (Windows-1252) as a host file name stem (UTF-8):
// characters a file name cannot hold become "_", ends trimmed, length cut;
// "Dokument" when nothing is left.
std::string safeFileStem(const std::string& documentName);
// "<folder>/<stem>.pdf", or "<stem> (2).pdf", "(3)", ... for the first name
// that is free. The file is created (empty) to claim the name; empty result
// when none could be created.
std::string claimPdfFile(const std::string& hostFolder, const std::string& stem);

} // namespace ldg::print
