export default {
  "Allinea a destra":
    "Alinear a la derecha",
  "Allinea a sinistra":
    "Alinear a la izquierda",
  "Applica":
    "Aplicar",
  "Barrato":
    "Tachado",
  "Capitolo non numerato":
    "Capítulo sin numerar",
  "Centra":
    "Centrar",
  "Citazione":
    "Cita",
  "Clic per modificare":
    "Clic para editar",
  "Colore del foglio":
    "Color de la hoja",
  "Corsivo":
    "Cursiva",
  "Didascalia…":
    "Pie de figura…",
  "Doppio clic per cambiare fonte o pagina":
    "Doble clic para cambiar la fuente o la página",
  "Doppio clic per modificare":
    "Doble clic para editar",
  "Elenco numerato":
    "Lista numerada",
  "Elenco puntato":
    "Lista con viñetas",
  "Elimina la nota":
    "Eliminar la nota",
  "Facoltativo":
    "Opcional",
  "Formattazione":
    "Formato",
  "Giustifica":
    "Justificar",
  "G":
    "N",
  "C":
    "K",
  "S":
    "S",
  "Grassetto":
    "Negrita",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "Los vídeos de YouTube se insertan en la versión web; en Word y PDF se convierten en un enlace.",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "El destino de esta referencia cruzada se ha eliminado",
  "Immagine non trovata nel gestore immagini":
    "Imagen no encontrada en el gestor de imágenes",
  "Indagine non trovata: è stata eliminata?":
    "Encuesta no encontrada: ¿se ha eliminado?",
  "Indirizzo (URL)":
    "Dirección (URL)",
  "Indirizzo del video":
    "Dirección del vídeo",
  "Indirizzo del video non riconosciuto.":
    "Dirección del vídeo no reconocida.",
  "Inserisci":
    "Insertar",
  "Inserisci link":
    "Insertar enlace",
  "Inserisci video":
    "Insertar vídeo",
  "Intestazione dalla seconda pagina del capitolo":
    "Encabezado desde la segunda página del capítulo",
  "La fonte di questa citazione è stata eliminata":
    "La fuente de esta cita se ha eliminado",
  "Larghezza":
    "Ancho",
  "Linea separatrice":
    "Línea separadora",
  "Link":
    "Enlace",
  "Modifica il report":
    "Editar el informe",
  "Modifica link":
    "Editar enlace",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "Aún no hay respuestas: el informe se completará cuando lleguen los resultados.",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "Nombre del marcador (p. ej. «Definición de movilidad sostenible»):",
  "Nota a piè di pagina":
    "Nota al pie",
  "Nota vuota":
    "Nota vacía",
  "Note del capitolo":
    "Notas del capítulo",
  "Oppure scegli tra le risorse salvate":
    "O elige entre los recursos guardados",
  "Pagina PDF allegata, non modificabile":
    "Página PDF adjunta, bloqueada",
  "Pagina non disponibile":
    "Página no disponible",
  "Paragrafo (1.1)":
    "Apartado (1.1)",
  "Report dell’indagine":
    "Informe de la encuesta",
  "Rimuovi dal testo":
    "Quitar del texto",
  "Rimuovi formattazione":
    "Quitar formato",
  "Rimuovi link":
    "Quitar enlace",
  "Ripeti":
    "Rehacer",
  "Segnalibro":
    "Marcador",
  "Sottolineato":
    "Subrayado",
  "Sottoparagrafo (1.1.1)":
    "Subapartado (1.1.1)",
  "Stile del paragrafo":
    "Estilo de párrafo",
  "Testo":
    "Texto",
  "Testo del link":
    "Texto del enlace",
  "Testo della nota…":
    "Texto de la nota…",
  "Titolo del capitolo":
    "Título del capítulo",
  "Titolo del video":
    "Título del vídeo",
  "Togli questa pagina dalla tesi":
    "Quitar esta página de la tesis",
  "Vai a: {title}  ({key}+clic)":
    "Ir a: {title}  ({key}+clic)",
  "Vai al richiamo":
    "Ir a la llamada",
  "Vai al richiamo nel testo":
    "Ir a la llamada en el texto",
  "Video":
    "Vídeo",
  "Zoom":
    "Zoom",
  "rimando non valido":
    "referencia no válida",
  "si aggiorna da solo quando cambiano le risposte":
    "se actualiza solo cuando cambian las respuestas",
} satisfies Record<string, string>;
