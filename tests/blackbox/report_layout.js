// Put into a copy of a report by report_in_browser.sh, never into a page the program writes: looks
// at the page as the browser laid it out and writes what it finds into the page, where --dump-dom
// shows it. Every text must stand inside its box and clear of every other text; no word may be
// broken across lines where the page could hold it whole (words as Unicode's word boundaries find
// them: a break at a hyphen, a slash or a quote is the browser's own and no fault; a word wider
// than the page must break); no chart text may be squeezed or
// stretched to fit; the headline must come first. The sections a reader can open are opened first,
// so that what they hold is looked at too.
(function () {
  "use strict";
  const slack = 1;  // pixels: rounding of the layout
  const problems = [];
  const say = (what, text) => problems.push(what + ": " + JSON.stringify(text.trim().slice(0, 80)));
  const overlap = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
  const inside = (r, box) =>
    r.left >= box.left - slack && r.right <= box.right + slack && r.top >= box.top - slack &&
    r.bottom <= box.bottom + slack;

  for (const details of document.querySelectorAll("details")) details.open = true;

  // The box a text is laid out in: its nearest block's content box.
  const blockOf = (element) => {
    while (element.parentElement && getComputedStyle(element).display.startsWith("inline")) {
      element = element.parentElement;
    }
    return element;
  };
  const contentBox = (element) => {
    const r = element.getBoundingClientRect(), s = getComputedStyle(element);
    const px = (name) => parseFloat(s[name]) || 0;
    return {
      left: r.left + px("borderLeftWidth") + px("paddingLeft"),
      right: r.right - px("borderRightWidth") - px("paddingRight"),
      top: r.top + px("borderTopWidth") + px("paddingTop"),
      bottom: r.bottom - px("borderBottomWidth") - px("paddingBottom"),
    };
  };
  const visible = (r) => r.width > 0 && r.height > 0;

  const pieces = [];  // every drawn text: {text, rects, order}
  const windowWidth = document.documentElement.clientWidth;
  let words = 0;
  const segmenter = new Intl.Segmenter("en", {granularity: "word"});

  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.data.trim() || element.closest("svg")) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const rects = [...range.getClientRects()].filter(visible);
    if (rects.length === 0) continue;
    pieces.push({text: node.data, rects, order: pieces.length});
    const block = blockOf(element);
    const box = contentBox(block);
    // A table's cell is as wide as the table lets it be: the room is its table's.
    const table = block.closest("table");
    const room = table ? contentBox(blockOf(table.parentElement)) : box;
    for (const r of rects) {
      if (!inside(r, box)) say("outside its box", node.data);
      if (r.right > windowWidth + slack) say("outside the window", node.data);
    }
    for (const word of segmenter.segment(node.data)) {
      if (!word.isWordLike) continue;
      ++words;
      const part = document.createRange();
      part.setStart(node, word.index);
      part.setEnd(node, word.index + word.segment.length);
      const lines = [...part.getClientRects()].filter(visible);
      const tops = new Set(lines.map((r) => Math.round(r.top)));
      const width = lines.reduce((sum, r) => sum + r.width, 0);
      if (tops.size > 1 && width <= room.right - room.left) say("word broken", word.segment);
    }
  }

  for (const svg of document.querySelectorAll("svg")) {
    const frame = svg.getBoundingClientRect();
    for (const text of svg.querySelectorAll("text")) {
      const r = text.getBoundingClientRect();
      if (!visible(r)) continue;
      pieces.push({text: text.textContent, rects: [r], order: pieces.length});
      if (!inside(r, frame)) say("outside the chart", text.textContent);
      // Its own width, measured without any length the page gives it.
      const natural = text.cloneNode(true);
      natural.removeAttribute("textLength");
      natural.removeAttribute("lengthAdjust");
      svg.appendChild(natural);
      const own = natural.getBBox().width, drawn = text.getBBox().width;
      natural.remove();
      if (own > 0 && Math.abs(drawn / own - 1) > 0.05) {
        say(drawn < own ? "squeezed" : "stretched", text.textContent);
      }
    }
  }

  for (let i = 0; i < pieces.length; ++i) {
    for (let j = i + 1; j < pieces.length; ++j) {
      if (pieces[i].rects.some((a) => pieces[j].rects.some((b) => overlap(a, b)))) {
        say("overlaps " + JSON.stringify(pieces[j].text.trim().slice(0, 40)), pieces[i].text);
      }
    }
  }

  // The headline: the page's first element and its first text, above every other.
  const first = document.body.firstElementChild, heading = document.querySelector("h1");
  if (!first || first !== heading) say("the first element is not the headline", first ? first.outerHTML : "");
  if (!heading || pieces.length === 0) {
    say("no headline", "");
  } else {
    if (!heading.textContent.includes(pieces[0].text.trim())) say("the first text is not the headline", pieces[0].text);
    const top = heading.getBoundingClientRect().top;
    for (const piece of pieces) {
      if (piece.rects.some((r) => r.top < top - slack)) say("above the headline", piece.text);
    }
  }

  const report = document.createElement("pre");
  report.id = "layout-check";
  report.textContent =
      "checked " + pieces.length + " texts, " + words + " words\n" + problems.map((p) => "problem: " + p).join("\n");
  document.body.appendChild(report);
})();
