export default {
  "Impaginazione in corso…":
    "Maquetando las páginas…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} páginas · para un PDF elige «Guardar como PDF» en el diálogo de impresión",
  "Impaginazione non riuscita":
    "No se pudo maquetar",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: el formato de archivo exigido para depositar la tesis",
  "Salva PDF/A":
    "Guardar PDF/A",
  "Stampa / Salva PDF":
    "Imprimir / Guardar PDF",
  "Chiudi anteprima":
    "Cerrar vista previa",
  "Stampa":
    "Imprimir",
} satisfies Record<string, string>;
