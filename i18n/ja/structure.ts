export default {
  "Pagine misurate nell’anteprima di stampa":
    "印刷プレビューで計測したページ数",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "推定ページ数：正確な数は PDF プレビューの後に表示されます",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "章「{title}」をつかみました：矢印キーで移動、Enter で配置、Esc で取り消し。",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "章「{title}」を {total} 件中 {n} 番目に移動しました。",
  "Spostamento annullato.":
    "移動を取り消しました。",
  "Posizione {n} di {total}":
    "{total} 件中 {n} 番目",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "章「{title}」を削除しますか？この操作は元に戻せません。",
  "Aggiungi capitolo dopo quello aperto":
    "開いている章の後に章を追加",
  "Sposta il capitolo {title}":
    "章 {title} を移動",
  "Capitolo {n}":
    "第 {n} 章",
  "Non numerato":
    "番号なし",
  "Sposta su":
    "上へ移動",
  "Sposta giù":
    "下へ移動",
  "Elimina capitolo":
    "章を削除",
  "Numerato: clic per escluderlo dalla numerazione":
    "番号あり：クリックで番号付けから外します",
  "Non numerato: clic per numerarlo":
    "番号なし：クリックで番号を付けます",
  "pag.":
    "ページ",
  "pagg.":
    "ページ",
  "parola":
    "語",
  "parole":
    "語",
  "{n} giorni alla consegna":
    "提出まであと {n} 日",
  "Consegna oggi":
    "今日が提出日",
  "Scadenza passata":
    "締め切りを過ぎました",
  "1 parola":
    "1 語",
  "{n} parole":
    "{n} 語",
  "1 pagina":
    "1 ページ",
  "{n} pagine":
    "{n} ページ",
  "{n}% dell’obiettivo":
    "目標の {n}%",
  "Impostazioni della tesi":
    "論文の設定",
  "Tesi di laurea triennale":
    "学士論文",
  "Tesi di laurea magistrale":
    "修士論文",
  "Tesi di laurea magistrale a ciclo unico":
    "一貫制修士課程の論文",
  "Tesi di dottorato":
    "博士論文",
  "Tesi di master":
    "専門職修士課程の論文",
  "Elaborato finale":
    "卒業制作",
  "incluso":
    "同梱",
  "Titolo":
    "タイトル",
  "Puoi cambiarlo quando vuoi":
    "いつでも変更できます",
  "Il tuo nome":
    "あなたの名前",
  "Tipo":
    "種類",
  "Lingua della tesi":
    "論文の言語",
  "Font della tesi":
    "論文のフォント",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "入力または貼り付けたテキストはすべてこのフォントに変換されます。多くの大学は Times New Roman 12 pt を求めています。",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "どの章も、白紙のページとよい問いから始まります。",
  "Inizia a scrivere":
    "書き始める",
} satisfies Record<string, string>;
