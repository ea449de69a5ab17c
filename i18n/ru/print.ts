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
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A сохранён: готов к архивированию и сдаче",
  "PDF/A non riuscito: {msg}":
    "Не удалось создать PDF/A: {msg}",
  "PDF/A in due passi":
    "PDF/A в два шага",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "Нажмите «Печать / Сохранить PDF» и сохраните файл через «Сохранить как PDF».",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "Затем выберите этот файл здесь: Folium преобразует его в PDF/A и спросит, куда сохранить.",
  "Scegli il PDF salvato…":
    "Выбрать сохранённый PDF…",
  "Il file non è un PDF leggibile":
    "Файл не является читаемым PDF",
} satisfies Record<string, string>;
