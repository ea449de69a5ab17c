export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "El capítulo es de solo lectura: la cita no se ha cambiado.",
  "… e altre {n} voci non importate":
    "… y otras {n} entradas no importadas",
  "… e altre {n} segnalazioni":
    "… y otros {n} avisos",
  "Aggiorna":
    "Actualizar",
  "Aggiungi alla bibliografia":
    "Añadir a la bibliografía",
  "Aggiungi fonte":
    "Añadir fuente",
  "Aggiungi la prima fonte":
    "Añadir la primera fuente",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "Añade libros, artículos y sitios: pega un DOI, un ISBN o una dirección y Folium completa los datos por sí solo.",
  "Altro":
    "Otro",
  "Anno":
    "Año",
  "Anteprima":
    "Vista previa",
  "Apri nel browser":
    "Abrir en el navegador",
  "Articolo di rivista":
    "Artículo de revista",
  "Autori":
    "Autores",
  "Bibliografia":
    "Bibliografía",
  "Bibliografia (BibTeX, CSL-JSON)":
    "Bibliografía (BibTeX, CSL-JSON)",
  "Capitolo di un libro":
    "Capítulo de libro",
  "Cerca per autore o titolo…":
    "Buscar por autor o título…",
  "Cerca per autore, titolo, DOI…":
    "Buscar por autor, título, DOI…",
  "Cerca tra le risorse…":
    "Buscar en los recursos…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "Pregunta a tu director qué estilo usar: se puede cambiar en cualquier momento y todas las citas se actualizan.",
  "Cita nel testo":
    "Citar en el texto",
  "Cita una fonte":
    "Citar una fuente",
  "Cognome, Nome; separati da punto e virgola":
    "Apellido, Nombre; separados por punto y coma",
  "Collana / contenitore":
    "Colección / contenedor",
  "Compila":
    "Completar",
  "Consultato il":
    "Consultado el",
  "Continua per tutta la tesi":
    "Continúa en toda la tesis",
  "Curatori":
    "Editores",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "DOI reconocido: los datos llegan de Crossref.",
  "Editore":
    "Editorial",
  "Edizione (n.)":
    "Edición (n.º)",
  "Elimina":
    "Eliminar",
  "Eliminare la fonte?":
    "¿Eliminar la fuente?",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    "Archivo .bib o CSL-JSON exportado desde Zotero, Mendeley, JabRef",
  "File non leggibile: {msg}":
    "Archivo ilegible: {msg}",
  "Fonti":
    "Fuentes",
  "Fonti in bibliografia":
    "Fuentes en la bibliografía",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "ISBN reconocido: los datos llegan de Open Library.",
  "Importa":
    "Importar",
  "In nota apparirà (prima citazione)":
    "En la nota aparecerá (primera cita)",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "Pega un DOI, un ISBN o la dirección de una página web",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "Dirección no aceptada: usa una dirección http, https o ftp.",
  "Indirizzo web":
    "Dirección web",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "Dirección web: Folium lee título, autor y fecha de la página.",
  "Inserisci almeno il titolo":
    "Introduce al menos el título",
  "Inserisci citazione":
    "Insertar cita",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "Insertar como enlace (en el texto seleccionado o en el cursor)",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "La bibliografía está vacía. Añade una fuente (basta un DOI, un ISBN o una dirección web) y luego cítala.",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "La fuente se cita {n} veces: las citas quedarán marcadas como no válidas. ¿Eliminarla?",
  "Libro":
    "Libro",
  "Luogo di edizione":
    "Lugar de edición",
  "Modifica":
    "Editar",
  "Modifica citazione":
    "Editar cita",
  "Modifica fonte":
    "Editar fuente",
  "Nel testo apparirà":
    "En el texto aparecerá",
  "Nessun risultato.":
    "Ningún resultado.",
  "Nome del sito":
    "Nombre del sitio",
  "Non compare nella bibliografia":
    "No aparece en la bibliografía",
  "Nota (facoltativa)":
    "Nota (opcional)",
  "Nota personale":
    "Nota personal",
  "Numerazione delle note":
    "Numeración de las notas",
  "Numero":
    "Número",
  "Nuova fonte":
    "Nueva fuente",
  "Oppure compila i campi qui sotto.":
    "O completa los campos de abajo.",
  "Pagina (es. 23 o 23-25)":
    "Página (p. ej. 23 o 23-25)",
  "Pagina web":
    "Página web",
  "Pagine (es. 45-67)":
    "Páginas (p. ej. 45-67)",
  "Per citare, posiziona il cursore nel testo e usa":
    "Para citar, coloca el cursor en el texto y usa",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "Coloca el cursor en el texto del capítulo y luego cita.",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "Coloca el cursor en el texto del capítulo y luego inserta el enlace.",
  "Questa fonte è già in bibliografia: {label}":
    "Esta fuente ya está en la bibliografía: {label}",
  "Rapporto / documento":
    "Informe / documento",
  "Ricerca in corso…":
    "Buscando…",
  "Ricomincia a ogni capitolo":
    "Reinicia en cada capítulo",
  "Risorse e link":
    "Recursos y enlaces",
  "Rivista":
    "Revista",
  "Salva link":
    "Guardar enlace",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "Guarda aquí los sitios, artículos y documentos que consultas más a menudo.",
  "Solo quelle citate nel testo":
    "Solo las citadas en el texto",
  "Stile citazionale":
    "Estilo de citas",
  "Tesi":
    "Tesis",
  "Titolo (facoltativo)":
    "Título (opcional)",
  "Titolo del volume":
    "Título del volumen",
  "Titolo della bibliografia":
    "Título de la bibliografía",
  "Tutte quelle inserite":
    "Todas las introducidas",
  "Università":
    "Universidad",
  "Voce {at} {name}: {note}":
    "Entrada {at} {name}: {note}",
  "Voce {at} {name} non importata: {reason}":
    "Entrada {at} {name} no importada: {reason}",
  "Volume / annata":
    "Volumen / año",
  "citata {n}×":
    "citada {n}×",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "comandos TeX no convertidos, quitados del texto: {commands}",
  "la voce collegata {key} non è nel file":
    "la entrada vinculada {key} no está en el archivo",
  "macro troppo grandi":
    "macros demasiado grandes",
  "manca il titolo":
    "falta el título",
  "non citata":
    "no citada",
  "non è una voce":
    "no es una entrada",
  "o «Cita» nella barra.":
    "o «Citar» en la barra.",
  "parentesi graffe non chiuse":
    "llaves sin cerrar",
  "un campo non è leggibile":
    "un campo no se puede leer",
  "{n} fonti importate":
    "{n} fuentes importadas",
  "{n} fonti importate ({m} già presenti)":
    "{n} fuentes importadas ({m} ya presentes)",
} satisfies Record<string, string>;
