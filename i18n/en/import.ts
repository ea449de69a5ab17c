// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Chapter",
  "Documenti":
    "Documents",
  "Il file non è un documento Word leggibile":
    "The file is not a readable Word document",
  "Il file è troppo grande per essere importato":
    "The file is too large to import",
  "Immagine importata":
    "Imported image",
  "Premessa":
    "Preface",
} satisfies Record<string, string>;
