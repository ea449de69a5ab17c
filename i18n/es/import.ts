// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 página de «{file}» adjuntada, no editable",
  "Allego il documento originale…":
    "Adjuntando el documento original…",
  "Capitolo":
    "Capítulo",
  "Documenti":
    "Documentos",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "El PDF no contiene texto (es un escaneo): crea la tesis y adjúntalo como páginas bloqueadas",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "El PDF está protegido con contraseña: ábrelo, guárdalo sin protección y vuelve a intentarlo",
  "Il file non è un documento Word leggibile":
    "El archivo no es un documento de Word legible",
  "Il file è troppo grande per essere importato":
    "El archivo es demasiado grande para importarlo",
  "Immagine importata":
    "Imagen importada",
  "Importati {n} capitoli da {file}":
    "Importados {n} capítulos de {file}",
  "Importazione non riuscita: {msg}":
    "La importación no se ha completado: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "Estas páginas no tienen texto que integrar (quizá sea un escaneo): adjúntalas como páginas bloqueadas.",
  "La tesi è stata chiusa durante l’importazione":
    "La tesis se cerró durante la importación",
  "Leggo il testo: pagina {i} di {n}":
    "Leyendo el texto: página {i} de {n}",
  "Leggo il testo…":
    "Leyendo el texto…",
  "Premessa":
    "Premisa",
  "Preparo le pagine: {i} di {n}":
    "Preparando las páginas: {i} de {n}",
  "Tesi creata da {file}: {n} capitoli":
    "Tesis creada a partir de {file}: {n} capítulos",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Texto de «{file}» integrado en la tesis: ahora puedes modificarlo",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} páginas de «{file}» adjuntadas, no editables",
} satisfies Record<string, string>;
