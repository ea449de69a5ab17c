export default {
  "Opera mia":
    "Obra mía",
  "Propria":
    "Propia",
  "Foto, grafico o disegno realizzato da te.":
    "Foto, gráfico o dibujo hecho por ti.",
  "CC0 – Nessun diritto riservato":
    "CC0 – Ningún derecho reservado",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "Uso libre, incluso sin citar al autor (citarlo sigue siendo una buena práctica).",
  "Pubblico dominio":
    "Dominio público",
  "PD":
    "DP",
  "Opera non più protetta da diritto d’autore.":
    "Obra ya no protegida por derechos de autor.",
  "CC BY – Attribuzione":
    "CC BY – Atribución",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "Libre, con atribución al autor y enlace a la licencia.",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – Atribución, compartir igual",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "Libre con atribución; si la modificas, la imagen modificada debe publicarse con la misma licencia.",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – Atribución, sin obras derivadas",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "Puedes usarla con atribución pero NO modificarla (sin recortes ni filtros).",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – Atribución, no comercial",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "Adecuada para una tesis; no la uses si la tesis se publicará con fines comerciales.",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – No comercial, misma licencia",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "Adecuada para una tesis no comercial; las modificaciones deben compartirse con la misma licencia.",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – No comercial, sin modificaciones",
  "Solo uso non commerciale e senza modifiche.":
    "Solo uso no comercial y sin modificaciones.",
  "Con permesso dell’autore":
    "Con permiso del autor",
  "Permesso":
    "Permiso",
  "Conserva la conferma scritta dell’autore.":
    "Conserva la confirmación escrita del autor.",
  "Licenza sconosciuta":
    "Licencia desconocida",
  "Da verificare":
    "Por verificar",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "Derechos no verificados. En una tesis solo puedes usarla como cita con fines de crítica o discusión (art. 70 de la Ley italiana 633/1941), indicando autor y fuente. Mejor buscar una alternativa libre.",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "{n} figuras tienen aún la licencia por verificar. Revísalas en el gestor de imágenes antes de la entrega.",
  "Libero":
    "Libre",
  "Immagine":
    "Imagen",
  "Immagine incollata":
    "Imagen pegada",
  "Immagine non leggibile":
    "Imagen ilegible",
  "L’immagine è troppo grande per essere aperta.":
    "La imagen es demasiado grande para abrirla.",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "Imagen añadida. Indica la licencia en el gestor de imágenes.",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "{n} imágenes añadidas. Indica la licencia en el gestor de imágenes.",
  "Immagini":
    "Imágenes",
  "Applica modifiche":
    "Aplicar cambios",
  "Apri la fonte":
    "Abrir la fuente",
  "Autore (per l’attribuzione)":
    "Autor (para la atribución)",
  "Bianco e nero (per la stampa)":
    "Blanco y negro (para imprimir)",
  "Cerca immagini libere":
    "Buscar imágenes libres",
  "Contrasto":
    "Contraste",
  "Da file":
    "Desde archivo",
  "Eliminare l’immagine dal gestore?":
    "¿Eliminar la imagen del gestor?",
  "Fonte (URL)":
    "Fuente (URL)",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "Imagen modificada: las figuras del texto están actualizadas",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "La licencia {lic} no permite modificaciones: recortes y ajustes crearían una obra derivada no permitida.",
  "Licenza":
    "Licencia",
  "Licenza da verificare":
    "Licencia por verificar",
  "Licenza dichiarata da te":
    "Licencia declarada por ti",
  "Licenza verificata alla fonte":
    "Licencia verificada en la fuente",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "Licencia {lic}: si la modificas, la imagen modificada debe compartirse con la misma licencia (el pie ya la indica).",
  "Luminosità":
    "Brillo",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "La imagen se usa {n} veces en el texto: las figuras quedarán vacías. ¿Eliminarla?",
  "Modifica immagine":
    "Editar imagen",
  "Modifica manualmente":
    "Modificar a mano",
  "Nome dell’immagine":
    "Nombre de la imagen",
  "Orientamento":
    "Orientación",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "Coloca el cursor en el texto del capítulo y luego inserta la imagen.",
  "Proporzioni del ritaglio":
    "Proporciones del recorte",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "También puedes pegar o arrastrar una imagen directamente en el texto. Arrastra una miniatura al texto para insertarla como figura.",
  "Rifletti orizzontalmente":
    "Reflejar horizontalmente",
  "Rifletti verticalmente":
    "Reflejar verticalmente",
  "Ripristina":
    "Restablecer",
  "Ritaglio":
    "Recorte",
  "Ruota a destra":
    "Girar a la derecha",
  "Ruota a sinistra":
    "Girar a la izquierda",
  "Saturazione":
    "Saturación",
  "Tutte":
    "Todas",
  "non ancora usata":
    "aún sin usar",
  "usata {n}×":
    "usada {n}×",
  "Altri risultati":
    "Más resultados",
  "Anche per uso commerciale":
    "También para uso comercial",
  "Cerca":
    "Buscar",
  "Cerca immagini con licenza libera":
    "Buscar imágenes con licencia libre",
  "Download non riuscito: {msg}":
    "Descarga fallida: {msg}",
  "Immagine aggiunta ({info})":
    "Imagen añadida ({info})",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "Sin resultados. Prueba con otras palabras, también en inglés.",
  "Posso ritagliarle e modificarle":
    "Puedo recortarlas y modificarlas",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "La búsqueda ha fallado. Comprueba la conexión a internet y vuelve a intentarlo.",
  "Tutte le licenze libere":
    "Todas las licencias libres",
  "autore non indicato":
    "autor no indicado",
  "di {name}":
    "de {name}",
} satisfies Record<string, string>;
