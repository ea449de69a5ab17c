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
} satisfies Record<string, string>;
