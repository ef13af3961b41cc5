// Plays the blocks of samples the page sends, one after another, and sends
// each block's buffer back once it has been played, so that the page fills
// it again: the same buffers circulate, and playing copies samples without
// making a view or an array. With no block at hand it plays silence.
class GravlithsBlockPlayer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0;
    this.port.onmessage = (event) => {
      if (event.data === 'stop') {
        this.blocks.length = 0;
        this.offset = 0;
      } else {
        this.blocks.push(event.data);
      }
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let done = 0;
    while (done < out.length) {
      const block = this.blocks[0];
      if (!block) {
        out.fill(0, done);
        break;
      }
      const count = Math.min(out.length - done, block.length - this.offset);
      for (let i = 0; i < count; i++) out[done + i] = block[this.offset + i];
      done += count;
      this.offset += count;
      if (this.offset === block.length) {
        this.blocks.shift();
        this.offset = 0;
        this.port.postMessage(block, [block.buffer]);
      }
    }
    return true;
  }
}

registerProcessor('gravliths-block-player', GravlithsBlockPlayer);
