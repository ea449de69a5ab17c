// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Глава",
  "Documenti":
    "Документы",
  "Il file non è un documento Word leggibile":
    "Файл не является читаемым документом Word",
  "Il file è troppo grande per essere importato":
    "Файл слишком велик для импорта",
  "Immagine importata":
    "Импортированное изображение",
  "Premessa":
    "Предисловие",
} satisfies Record<string, string>;
