export default {
  "Impaginazione in corso…":
    "Идёт вёрстка страниц…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "Страниц: {n} · для PDF выберите «Сохранить как PDF» в окне печати",
  "Impaginazione non riuscita":
    "Вёрстка не удалась",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: архивный формат для сдачи работы",
  "Salva PDF/A":
    "Сохранить PDF/A",
  "Stampa / Salva PDF":
    "Печать / Сохранить PDF",
  "Chiudi anteprima":
    "Закрыть предпросмотр",
  "Stampa":
    "Печать",
} satisfies Record<string, string>;
