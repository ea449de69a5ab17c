// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Capítulo",
  "Documenti":
    "Documentos",
  "Il file non è un documento Word leggibile":
    "El archivo no es un documento de Word legible",
  "Il file è troppo grande per essere importato":
    "El archivo es demasiado grande para importarlo",
  "Immagine importata":
    "Imagen importada",
  "Premessa":
    "Premisa",
} satisfies Record<string, string>;
