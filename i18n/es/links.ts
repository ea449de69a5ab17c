export default {
  "Inserisci un rimando interno":
    "Insertar una referencia interna",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "La referencia muestra el número actualizado del capítulo, apartado o figura (p. ej. «§ 3.2»), aunque después muevas los capítulos. Para remitir a cualquier punto del texto, crea primero un marcador con el botón",
  "della barra.":
    "de la barra.",
  "Cerca per titolo o numero…":
    "Buscar por título o número…",
  "Tutto":
    "Todo",
  "Paragrafi":
    "Apartados",
  "Figure":
    "Figuras",
  "Segnalibri":
    "Marcadores",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "No se ha encontrado nada. Añade apartados (estilo «Apartado»), figuras o marcadores para poder remitir a ellos.",
  "Collegamenti interni":
    "Enlaces internos",
  "Inserisci un rimando":
    "Insertar una referencia",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "Las referencias se actualizan solas cuando mueves capítulos o apartados. En el texto: {key}+clic o doble clic en una referencia para llegar a ella.",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 referencia apunta a contenido eliminado: en el texto está resaltada en rojo.",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "{n} referencias apuntan a contenido eliminado: en el texto están resaltadas en rojo.",
  "In uscita da questo capitolo ({n})":
    "Salientes de este capítulo ({n})",
  "Nessun rimando in questo capitolo.":
    "No hay referencias en este capítulo.",
  "Rimando non valido":
    "Referencia no válida",
  "In entrata da altri capitoli ({n})":
    "Entrantes desde otros capítulos ({n})",
  "Nessun altro capitolo rimanda qui.":
    "Ningún otro capítulo remite aquí.",
  "da {from}":
    "desde {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "Destinos en este capítulo ({n})",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "Los apartados, figuras y marcadores de este capítulo aparecerán aquí.",
} satisfies Record<string, string>;
