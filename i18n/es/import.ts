// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 página de «{file}» adjuntada, no editable",
  "Alla pagina":
    "Hasta la página",
  "Allegato originale, non modificabile":
    "Adjunto original, no editable",
  "Allego il documento originale…":
    "Adjuntando el documento original…",
  "Capitolo":
    "Capítulo",
  "Come vuoi inserire il documento nella tesi?":
    "¿Cómo quieres añadir el documento a la tesis?",
  "Dalla pagina":
    "Desde la página",
  "Dalla pagina alla pagina":
    "Desde la página hasta la página",
  "Documenti":
    "Documentos",
  "Dove":
    "Dónde",
  "Durante l’importazione è stata aperta un’altra tesi":
    "Se abrió otra tesis durante la importación",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "Los títulos se convierten en capítulos y el texto adopta la fuente elegida",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "El PDF no contiene texto (es un escaneo): crea la tesis y adjúntalo como páginas bloqueadas",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "El PDF está protegido con contraseña: ábrelo, guárdalo sin protección y vuelve a intentarlo",
  "Il file non è un documento Word leggibile":
    "El archivo no es un documento de Word legible",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "El archivo no es un texto legible: se pueden importar documentos de Word (.docx), PDF, Markdown, páginas web y texto",
  "Il file è troppo grande per essere importato":
    "El archivo es demasiado grande para importarlo",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "El texto pasa a formar parte de la tesis, con párrafos y títulos: puedes corregirlo, citarlo y traducirlo. No se conservan la maquetación, las imágenes ni las tablas del original.",
  "Immagine importata":
    "Imagen importada",
  "Importa Word, PDF, Markdown…":
    "Importar Word, PDF, Markdown…",
  "Importa da Word, PDF o Markdown":
    "Importar desde Word, PDF o Markdown",
  "Importa un PDF":
    "Importar un PDF",
  "Importati {n} capitoli da {file}":
    "Importados {n} capítulos de {file}",
  "Importazione in corso…":
    "Importando…",
  "Importazione non riuscita: {msg}":
    "La importación no se ha completado: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "Estas páginas no tienen texto que integrar (quizá sea un escaneo): adjúntalas como páginas bloqueadas.",
  "In un nuovo capitolo «{title}»":
    "En un capítulo nuevo «{title}»",
  "La tesi è stata chiusa durante l’importazione":
    "La tesis se cerró durante la importación",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "Las páginas entran en el capítulo tal como son, una por página, y no se pueden modificar. Al pie de cada página aparece el aviso de abajo.",
  "Leggo il testo: pagina {i} di {n}":
    "Leyendo el texto: página {i} de {n}",
  "Leggo il testo…":
    "Leyendo el texto…",
  "Nel capitolo aperto, dove si trova il cursore":
    "En el capítulo abierto, donde está el cursor",
  "Pagine":
    "Páginas",
  "Premessa":
    "Premisa",
  "Preparo le pagine: {i} di {n}":
    "Preparando las páginas: {i} de {n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "Este PDF no contiene texto (es un escaneo): solo se puede adjuntar.",
  "Solo alcune":
    "Solo algunas",
  "Tesi creata da {file}: {n} capitoli":
    "Tesis creada a partir de {file}: {n} capítulos",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Texto de «{file}» integrado en la tesis: ahora puedes modificarlo",
  "Testo integrato e modificabile":
    "Texto integrado y editable",
  "Tutte ({n})":
    "Todas ({n})",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} páginas de «{file}» adjuntadas, no editables",
} satisfies Record<string, string>;
