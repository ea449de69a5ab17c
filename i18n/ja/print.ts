export default {
  "Impaginazione in corso…":
    "ページを組版中…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} ページ · PDF にするには印刷画面で「PDF として保存」を選んでください",
  "Impaginazione non riuscita":
    "組版に失敗しました",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b：論文の提出に求められる保存用形式",
  "Salva PDF/A":
    "PDF/A を保存",
  "Stampa / Salva PDF":
    "印刷 / PDF を保存",
  "Chiudi anteprima":
    "プレビューを閉じる",
  "Stampa":
    "印刷",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A を保存しました：保存・提出に使えます",
  "PDF/A non riuscito: {msg}":
    "PDF/A に失敗しました：{msg}",
  "PDF/A in due passi":
    "2 ステップで PDF/A",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "「印刷 / PDF を保存」を押し、「PDF として保存」でファイルを保存します。",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "次にここでそのファイルを選ぶと、Folium が PDF/A に変換して保存先を尋ねます。",
  "Scegli il PDF salvato…":
    "保存した PDF を選ぶ…",
  "Il file non è un PDF leggibile":
    "このファイルは読み取れる PDF ではありません",
} satisfies Record<string, string>;
