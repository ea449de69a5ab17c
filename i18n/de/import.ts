// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Kapitel",
  "Documenti":
    "Dokumente",
  "Il file non è un documento Word leggibile":
    "Die Datei ist kein lesbares Word-Dokument",
  "Il file è troppo grande per essere importato":
    "Die Datei ist zu groß für den Import",
  "Immagine importata":
    "Importiertes Bild",
  "Premessa":
    "Vorbemerkung",
} satisfies Record<string, string>;
