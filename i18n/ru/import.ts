// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "Глава",
  "Documenti":
    "Документы",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "В PDF нет текста (это скан): создайте работу и прикрепите его как заблокированные страницы",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "PDF защищён паролем: откройте его, сохраните без защиты и повторите попытку",
  "Il file non è un documento Word leggibile":
    "Файл не является читаемым документом Word",
  "Il file è troppo grande per essere importato":
    "Файл слишком велик для импорта",
  "Immagine importata":
    "Импортированное изображение",
  "Premessa":
    "Предисловие",
} satisfies Record<string, string>;
